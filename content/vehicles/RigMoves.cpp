/*
 * Turns rig moves into keyframe lists. Turn and Spin return keys for the caller to place, while
 * the others write straight into the Anim they are given, picking parts by name or by their
 * PartMotion through RigInfo. Since Anim keeps one list per channel, each helper builds its whole
 * list, rest keys included, before handing it over. Two helpers that write the same channel of the
 * same bone or slot therefore cannot be combined in one animation.
 */
#include "content/vehicles/RigMoves.hpp"

#include <algorithm>
#include <cmath>

#include "content/tables/Vehicles.hpp"

namespace content::rigjson {

namespace {

// How far a coupling rod's pins sit from their wheels' centres, world units.
constexpr float kCrankRadius = 0.13f;

// An index outside the vehicle table counts as a Car, so such a rig is neither an emergency
// vehicle nor a flyer.
VehicleVoice VoiceOf(const RigInfo& rig) {
    return rig.index >= 0 && rig.index < kVehicleCount ? kVehicles[rig.index].voice : VehicleVoice::Car;
}

// A coupling rod drawn with its pins level with the wheels' centres, in front of them, circles as they turn
// by degrees over [from, to], staying level.
void Crank(Anim& a, const std::string& rod, float from, float to, float degrees) {
    // One key per 30 degrees keeps the straight segments close to a circle: 360 degrees gives 12
    // steps, while 90 would give 3 and is raised to 4.
    int steps = std::max(4, static_cast<int>(std::lround(std::fabs(degrees) / 30)));
    std::vector<std::array<float, 3>> keys{{0, 0, 0}};
    for (int i = 0; i <= steps; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        float turn = degrees * f * engine::kDeg2Rad;
        // Offsets are measured from the drawn pose, where the pin is at angle 0, hence cos - 1: no
        // turn gives (0, 0) and half a turn gives (-0.26, 0).
        keys.push_back(
            {from + (to - from) * f, kCrankRadius * (std::cos(turn) - 1), kCrankRadius * std::sin(turn)});
    }
    a.Move(rod, keys, "linear");
}

}  // namespace

bool IsEmergency(const RigInfo& rig) {
    return VoiceOf(rig) == VehicleVoice::Emergency;
}

bool Flies(const RigInfo& rig) {
    return VoiceOf(rig) == VehicleVoice::Plane || VoiceOf(rig) == VehicleVoice::Helicopter;
}

std::vector<std::array<float, 2>> Turn(float from, float to, float degrees) {
    return {{from, 0}, {to, degrees}};
}

std::vector<std::array<float, 3>> Spin(float length, float period, bool flat) {
    std::vector<std::array<float, 3>> keys;
    // Doubling the whole number of periods makes the step count even, so the last key is back at
    // scale 1. The period is stretched to fit: length 1 with period 0.3 gives 3 flips there and
    // back, each lasting 0.333.
    int steps = std::max(1, static_cast<int>(std::lround(length / period))) * 2;
    for (int i = 0; i <= steps; ++i) {
        float t = length * static_cast<float>(i) / static_cast<float>(steps);
        float s = i % 2 == 0 ? 1.0f : -1.0f;
        keys.push_back(flat ? std::array<float, 3>{t, s, 1} : std::array<float, 3>{t, 1, s});
    }
    return keys;
}

void Churn(Anim& a, const RigInfo& rig, const std::string& part, float length, float step) {
    int frames = rig.FrameCount(part);
    if (frames < 2) return;
    std::vector<std::pair<float, std::string>> keys;
    int n = 0;
    // The step must be above 0 or the loop never ends. The small margin stops rounding in the
    // summed t from adding a key just ahead of the closing one. With 3 frames the names run part,
    // part_1, part_2, part.
    for (float t = 0; t < length - 1e-4f; t += step, ++n)
        keys.emplace_back(t, n % frames == 0 ? part : part + "_" + std::to_string(n % frames));
    keys.emplace_back(length, part);
    a.Show(part, keys);
}

void RollWheels(Anim& a, const RigInfo& rig, float from, float to, float degrees) {
    for (const std::string& w : rig.Wheels()) a.Rotate(w, Turn(from, to, degrees), "linear");
    if (rig.Has("tail_rotor")) a.Rotate("tail_rotor", Turn(from, to, degrees * 4), "linear");
    // The rods get the same window, angle and linear curve as the wheels, which keeps their pins
    // in step.
    for (const std::string& rod : rig.PartsOf(PartMotion::Crank)) Crank(a, rod, from, to, degrees);
}

void FlashLamps(Anim& a, const RigInfo& rig, float from, float to, float period) {
    auto lamps = rig.PartsOf(PartMotion::Flash);
    for (size_t l = 0; l < lamps.size(); ++l) {
        std::vector<std::pair<float, std::string>> keys{{0, ""}};
        int n = 0;
        // The period is one lit or dark phase, not a full cycle. Adding the lamp's index makes
        // neighbours alternate: from 0.2 with period 0.1, lamp 0 lights at 0.2 and lamp 1 at 0.3.
        for (float t = from; t < to - 1e-4f; t += period, ++n)
            keys.emplace_back(t, (n + static_cast<int>(l)) % 2 == 0 ? lamps[l] : "");
        keys.emplace_back(to, "");
        a.Show(lamps[l], keys);
    }
}

void FlashPart(Anim& a, const std::string& part, float from, float to, float period) {
    std::vector<std::pair<float, std::string>> keys{{0, ""}};
    int n = 0;
    for (float t = from; t < to - 1e-4f; t += period, ++n) keys.emplace_back(t, n % 2 == 0 ? part : "");
    keys.emplace_back(to, "");
    a.Show(part, keys);
}

void Blink(Anim& a, const RigInfo& rig, float t, float length) {
    if (!rig.Has("eye")) return;
    // The keys stay in time order only if t is not negative and t + 0.18 does not pass length.
    a.Scale("eye", {{0, 1, 1}, {t, 1, 1}, {t + 0.08f, 1.05f, 0.1f}, {t + 0.18f, 1, 1}, {length, 1, 1}});
}

void Puff(Anim& a, const std::string& puff, float from, float length, float size) {
    // Showing the slot only within the window hides the small starting pose held before it.
    a.Show(puff, {{0, ""}, {from, puff}, {from + length, ""}});
    a.Move(puff, {{0, 0, 0}, {from, 0, 0}, {from + length, -0.7f * size, 0.35f * size}}, "linear");
    a.Scale(puff, {{0, 0.3f, 0.3f},
                   {from, 0.3f, 0.3f},
                   {from + length * 0.4f, size, size},
                   {from + length, size * 1.3f, size * 1.3f}});
    // It stays solid while it grows and fades only at the end (see-through, its clouds would show each
    // other).
    a.Alpha(puff, {{0, 1}, {from + length * 0.7f, 1}, {from + length, 0}});
}

void Drift(Anim& a, const RigInfo& rig, float length, int count, float size) {
    for (const std::string& s : rig.PartsOf(PartMotion::Drift)) {
        std::vector<std::array<float, 3>> move, scale;
        std::vector<std::array<float, 2>> alpha;
        float cycle = length / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            // Each cycle ends 0.001 early, leaving a tiny gap for the jump back to the start while
            // the puff is faded out. Length 2 with count 2 gives runs of 0 to 0.999 and 1 to
            // 1.999.
            float t0 = cycle * static_cast<float>(i), t1 = t0 + cycle - 0.001f;
            move.push_back({t0, 0, 0});
            move.push_back({t1, -0.2f * size, 0.45f * size});
            scale.push_back({t0, 0.6f, 0.6f});
            scale.push_back({t1, 1.2f * size, 1.2f * size});
            alpha.push_back({t0, 0.2f});
            alpha.push_back({t0 + cycle * 0.2f, 1});
            alpha.push_back({t1, 0});
        }
        // Back where the rest starts, so that the idle follows without a jump.
        move.push_back({length, 0, 0});
        scale.push_back({length, 0.6f, 0.6f});
        alpha.push_back({length, 0.2f});
        a.Move(s, move, "linear");
        a.Scale(s, scale, "linear");
        a.Alpha(s, alpha);
    }
}

void Wheelie(Anim& a, float degrees, float L) {
    a.Rotate("tilt",
             {{0, 0}, {0.35f, degrees}, {L - 0.6f, degrees * 0.9f}, {L - 0.35f, 0}, {L - 0.2f, 3}, {L, 0}});
    a.Scale("body", {{0, 1, 1}, {L - 0.35f, 1, 1}, {L - 0.25f, 1.08f, 0.9f}, {L, 1, 1}});
}

}  // namespace content::rigjson
