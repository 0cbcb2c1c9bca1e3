/*
 * Stores named parameters and carries out the colour adjustments. A setter writes to its map,
 * takes a new change stamp, and mirrors the names that drawing reads into plain members, so map
 * and mirror must change in the same call. AdjustedTexture runs ColorAdjust::Apply over a
 * picture's pixels and keeps the results in one cache that all materials share.
 */
#include "engine/render/material.hpp"

#include <cmath>
#include <vector>

#include "engine/core/change_stamp.hpp"

namespace engine {

namespace {
// Slots in the shared cache. Cycling through more pairs of picture and look than this evicts
// copies that are needed again, and each is then recomputed pixel by pixel.
constexpr size_t kSharedAdjustedCopies = 12;
}  // namespace

// The steps run in a fixed order: hue, saturation, contrast, brightness. Values may leave 0..1 on
// the way and are clamped once at the end, so a later step can still bring them back.
Color ColorAdjust::Apply(Color c) const {
    float r = c.r, g = c.g, b = c.b;
    if (hue != 0) {
        // Rotation about the grey axis (keeps luminance roughly).
        float a = hue * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
        const float k = 1.0f / 3.0f, sq = std::sqrt(k);
        // These three factors add up to 1, so greys keep their value. At 120 degrees they are
        // about 0, 0 and 1, which turns pure red into pure green.
        float m0 = cs + (1 - cs) * k, m1 = k * (1 - cs) - sq * sn, m2 = k * (1 - cs) + sq * sn;
        float nr = r * m0 + g * m1 + b * m2;
        float ng = r * m2 + g * m0 + b * m1;
        float nb = r * m1 + g * m2 + b * m0;
        r = nr, g = ng, b = nb;
    }
    float lum = 0.299f * r + 0.587f * g + 0.114f * b;
    // A saturation of 0 gives the grey lum, 1 changes nothing, and more pushes the channels away
    // from grey.
    r = lum + (r - lum) * saturation;
    g = lum + (g - lum) * saturation;
    b = lum + (b - lum) * saturation;
    // Contrast scales around 0.5 and brightness is added after it, unscaled: 0.75 at contrast 2
    // becomes 1.0.
    r = (r - 0.5f) * contrast + 0.5f + brightness;
    g = (g - 0.5f) * contrast + 0.5f + brightness;
    b = (b - 0.5f) * contrast + 0.5f + brightness;
    return {Clamp01(r), Clamp01(g), Clamp01(b), c.a};
}

Material::Material() : stamp_(NextChangeStamp()) {}

Material::Material(std::string materialName) : name(std::move(materialName)), stamp_(NextChangeStamp()) {}

bool Material::HasProperty(const std::string& p) const {
    return colors_.count(p) || floats_.count(p) || textures_.count(p);
}

// Setting a parameter to the value it has takes no stamp, so what draws with the material is kept.
void Material::SetColor(const std::string& p, Color c) {
    // try_emplace already stores c under a new name, so fresh tells a first setting from a
    // repeated one. A first setting takes a stamp even when it equals the default.
    auto [it, fresh] = colors_.try_emplace(p, c);
    if (!fresh && it->second == c) return;
    it->second = c;
    stamp_ = NextChangeStamp();
    if (p == "_Color") color_ = c;
}

void Material::SetFloat(const std::string& p, float v) {
    auto [it, fresh] = floats_.try_emplace(p, v);
    if (!fresh && it->second == v) return;
    it->second = v;
    stamp_ = NextChangeStamp();
    // These four names also feed adjust_; a new adjustment needs a branch here, or drawing will
    // not see it.
    if (p == "_Hue")
        adjust_.hue = v;
    else if (p == "_Brightness")
        adjust_.brightness = v;
    else if (p == "_Saturation")
        adjust_.saturation = v;
    else if (p == "_Contrast")
        adjust_.contrast = v;
}

void Material::SetTexture(const std::string& p, std::shared_ptr<Texture> t) {
    // A new slot starts with no texture, offset 0 and scale 1. The three texture setters each
    // change one field of it, so they can be called in any order.
    auto [it, fresh] = textures_.try_emplace(p);
    if (!fresh && it->second.texture == t) return;
    it->second.texture = std::move(t);
    stamp_ = NextChangeStamp();
    // The whole slot is copied, so offset and scale set earlier come along.
    if (p == "_MainTex") main_ = it->second;
}

void Material::SetTextureOffset(const std::string& p, Vec2 o) {
    auto [it, fresh] = textures_.try_emplace(p);
    if (!fresh && it->second.offset == o) return;
    it->second.offset = o;
    stamp_ = NextChangeStamp();
    if (p == "_MainTex") main_ = it->second;
}

void Material::SetTextureScale(const std::string& p, Vec2 s) {
    auto [it, fresh] = textures_.try_emplace(p);
    if (!fresh && it->second.scale == s) return;
    it->second.scale = s;
    stamp_ = NextChangeStamp();
    if (p == "_MainTex") main_ = it->second;
}

Color Material::GetColor(const std::string& p) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? Color::White() : it->second;
}

float Material::GetFloat(const std::string& p, float fallback) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? nullptr : it->second.texture;
}

Vec2 Material::GetTextureOffset(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? Vec2{0, 0} : it->second.offset;
}

Vec2 Material::GetTextureScale(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? Vec2{1, 1} : it->second.scale;
}

std::shared_ptr<Texture> Material::AdjustedTexture(const std::shared_ptr<Texture>& t) const {
    return AdjustedTexture(t, adjust());
}

std::shared_ptr<Texture> Material::AdjustedTexture(const std::shared_ptr<Texture>& t, ColorAdjust a) {
    if (!t || t->isTarget() || a.neutral()) return t;
    // Quantised so that a parameter easing every frame re-adjusts the copy only when it visibly changes.
    auto q = [](float v) { return std::round(v * 64.0f) / 64.0f; };
    // Hue rounds to whole degrees, the others to 1/64: a brightness of 0.3 becomes 19/64, about
    // 0.297.
    ColorAdjust key{std::round(a.hue), q(a.brightness), q(a.saturation), q(a.contrast)};
    // A tiny adjustment can round to neutral, such as a brightness of 0.005, and then needs no
    // copy.
    if (key.neutral()) return t;
    struct Entry {
        uint64_t serial = 0, version = 0, used = 0;
        ColorAdjust key;
        std::shared_ptr<Texture> result;
    };
    static std::vector<Entry> cache(kSharedAdjustedCopies);
    static uint64_t clock = 0;
    auto same = [&](const Entry& e) {
        // An edited picture has another version, so it misses here and gets a new copy while the
        // old entry ages out. Testing result keeps unfilled slots from matching.
        return e.result && e.serial == t->serial() && e.version == t->version() && e.key.hue == key.hue &&
               e.key.brightness == key.brightness && e.key.saturation == key.saturation &&
               e.key.contrast == key.contrast;
    };
    // Unfilled slots have used 0 and the clock hands out 1 upwards, so they are taken first, then
    // the least recently used.
    Entry* oldest = &cache[0];
    for (Entry& e : cache) {
        if (same(e)) {
            e.used = ++clock;
            return e.result;
        }
        if (e.used < oldest->used) oldest = &e;
    }
    auto out = Texture::Create(t->width(), t->height());
    out->wrap = t->wrap;
    out->smooth = t->smooth;
    const auto& src = t->pixels();
    auto& dst = out->pixels();
    for (size_t i = 0; i + 3 < src.size(); i += 4) {
        Color in{src[i] / 255.0f, src[i + 1] / 255.0f, src[i + 2] / 255.0f, 1};
        Color o = key.Apply(in);
        // Adding 0.5 rounds to the nearest byte: 127.5 becomes 128. Apply's clamp keeps the sum
        // below 256.
        dst[i] = static_cast<uint8_t>(o.r * 255 + 0.5f);
        dst[i + 1] = static_cast<uint8_t>(o.g * 255 + 0.5f);
        dst[i + 2] = static_cast<uint8_t>(o.b * 255 + 0.5f);
        dst[i + 3] = src[i + 3];
    }
    *oldest = {t->serial(), t->version(), ++clock, key, out};
    return out;
}

}  // namespace engine
