/*
 * Stateless helpers, each working only on its arguments and, for file reading, on the data folder
 * and the device language. ReadFile builds the candidate names and leaves the last attempt to
 * CheckFileByPath. Both collider forms of GetWorldBounds reduce their collider to an offset and a
 * size and end in the Vec2 overload. createRGB and ToColor are opposite directions of one packing,
 * with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
 */
#include "game/core/UtilsS.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/math.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"

namespace game {

std::optional<std::string> UtilsS::ReadFile(const std::string& fullPath, bool useLanguage,
                                            const std::string& sufix) {
    std::string text;
    if (useLanguage) {
        // A missing language variant is normal: the plain file follows.
        std::string name = fullPath + "_" + engine::Device::systemLanguage() + sufix;
        if (auto t = engine::Files::ReadText(engine::Files::DataFile(name), false)) text = std::move(*t);
    }
    // An empty variant counts as missing, but an empty fallback that can be read is returned as an
    // empty string, not nullopt.
    if (!text.empty()) return text;
    if (!CheckFileByPath(engine::Files::DataFile(fullPath + sufix), text)) return std::nullopt;
    return text;
}

bool UtilsS::CheckFileByPath(const std::string& filePath, std::string& outPut) {
    auto t = engine::Files::ReadText(filePath);
    // outPut is overwritten even on failure, so earlier contents do not survive a failed read.
    outPut = t ? std::move(*t) : std::string();
    return t.has_value();
}

int UtilsS::createRGB(float r, float g, float b) {
    // Truncated and masked as documented; clamped to int's range first, where a plain cast is undefined.
    auto ch = [](float v) {
        double scaled = static_cast<double>(v) * 255.0;
        // The mask wraps instead of saturating: 0.5 gives 127 and 1.0 gives 255, but 1.1 gives
        // 280, which becomes 24.
        return engine::ClampToInt(scaled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) &
               0xFF;
    };
    return (ch(r) << 16) | (ch(g) << 8) | ch(b);
}

int UtilsS::createRGB(int r, int g, int b) {
    return ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

engine::Color UtilsS::ToColor(int HexVal) {
    // Bits above 23 are ignored and alpha is fixed at 1, so 0xFF8000 becomes about (1, 0.502, 0,
    // 1).
    return {static_cast<float>((HexVal >> 16) & 0xFF) / 255.0f,
            static_cast<float>((HexVal >> 8) & 0xFF) / 255.0f, static_cast<float>(HexVal & 0xFF) / 255.0f,
            1.0f};
}

float UtilsS::RoundToHalf(float v) {
    // In the default rounding mode ties go to the even number: 1.25 doubles to 2.5, rounds to 2
    // and gives 1.0, while 1.75 gives 2.0.
    return std::nearbyint(v * 2.0f) / 2.0f;
}

engine::Transform* UtilsS::FindDeepChild(engine::Transform& aParent, const std::string& aName) {
    if (engine::Transform* direct = aParent.Find(aName)) return direct;
    // Depth first: a match deep inside the first child is returned before the second child's
    // subtree is searched.
    for (engine::Transform* child : aParent.children())
        if (engine::Transform* found = FindDeepChild(*child, aName)) return found;
    return nullptr;
}

std::string UtilsS::floatToStringTime(float time) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(static_cast<double>(time)));
    std::string s = buf;
    size_t dot = s.find('.');
    // Pads the whole part to two digits before the sign is added, so 5.25 becomes "05:25" and -3.5
    // becomes "-03:50". The digits after the colon are hundredths.
    if (dot < 2) s.insert(0, 2 - dot, '0');
    // A small negative such as -0.001 prints as zeros and gets no minus sign.
    if (time < 0 && s.find_first_not_of("0.") != std::string::npos) s.insert(0, "-");
    std::replace(s.begin(), s.end(), '.', ':');
    return s;
}

std::string UtilsS::floatToStringSecondTime(float time) {
    // NaN reads as no time; huge values stop at a bound well inside long's range.
    double seconds = std::isnan(time) ? 0.0 : std::clamp(static_cast<double>(time), -1e15, 1e15);
    // Rounds to whole seconds before splitting, so 89.6 becomes 90 and reads "1:30".
    long total = static_cast<long>(std::nearbyint(seconds));
    return std::to_string(total / 60) + ":" + std::to_string(total % 60);
}

engine::Bounds UtilsS::GetWorldBounds(const engine::Transform& tr, const engine::BoxCollider2D& collider) {
    return GetWorldBounds(tr, collider.offset, collider.size);
}

engine::Bounds UtilsS::GetWorldBounds(const engine::Transform& tr, const engine::BoxCollider& collider) {
    return GetWorldBounds(tr, collider.center.xy(), collider.size.xy());
}

void UtilsS::GetAnimationNames(const engine::AnimationPlayer& anim, std::vector<std::string>& outList) {
    for (const std::string& name : anim.clipNames()) outList.push_back(name);
}

engine::Bounds UtilsS::GetWorldBounds(const engine::Transform& tr, engine::Vec2 offset, engine::Vec2 size) {
    engine::Vec3 a = tr.TransformPoint({offset.x - size.x / 2, offset.y - size.y / 2, 0});
    engine::Vec3 b = tr.TransformPoint({offset.x + size.x / 2, offset.y + size.y / 2, 0});
    // A mirroring transform can swap the two corners, so they are sorted again in x and y.
    engine::Vec3 mn{std::min(a.x, b.x), std::min(a.y, b.y), a.z};
    engine::Vec3 mx{std::max(a.x, b.x), std::max(a.y, b.y), b.z};
    // Built from centre and half size: corners (0, -2) and (2, 2) give centre (1, 0) and half size
    // (1, 2).
    return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
}

}  // namespace game
