/*
 * Composes one picture per vehicle and hands it out as shared vector art or as a texture drawn on
 * demand. Build layers the picture from back to front, so a later shape covers what lies under it.
 * CardArt builds a picture at its first request and keeps it; CardTexture takes its art from there
 * and keeps its own table of textures.
 */
#include "content/art/CardArt.hpp"

#include <array>
#include <cmath>
#include <map>

#include "content/art/ArtKit.hpp"
#include "content/art/ArtRaster.hpp"
#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "engine/core/log.hpp"

namespace content {

using engine::Art;
using engine::Color;
using engine::Vec2;
using namespace artkit;

namespace {

constexpr float kFrame = 18, kRadius = 60;
// Where the vehicle stands on the card, and how big it is drawn.
constexpr float kVehicleScale = 1.04f, kGroundOnCard = 118;

Art Build(int index) {
    Art a;
    const float S = kCardSize, in = kFrame, inner = S - 2 * kFrame;
    Color sky = CardSkyColor(index);
    a.Add(Box({.x = 3, .y = 3, .w = S - 6, .h = S - 6, .radius = kRadius}, Color::White(), kLine));
    // The corner radius is 60 - 18 = 42, which keeps the white border about as wide round the
    // corners as along the sides.
    auto window = RoundedRectPoints({.x = in, .y = in, .w = inner, .h = inner, .radius = kRadius - kFrame});
    a.Add(Poly(window, sky, 0));
    // A small sun and two clouds, then the hill and the grass, all inside the card's window.
    AddArt(a, *SunArt(), Vec2{84, 416} - Vec2{120, 120} * 0.4f, 0.4f);
    for (const auto& [c, k] : {std::pair{Vec2{236, 430}, 0.36f}, std::pair{Vec2{398, 396}, 0.3f}})
        AddArt(a, *CloudArt(), c - Vec2{150, 80} * k, k);
    // Odd indices put the hill's centre at x = 140, even ones at 360. Either way it reaches past
    // the card's edge, hence the clipping to the window.
    a.Add(Poly(ClipConvex(OvalPoints({S * (index % 2 ? 0.28f : 0.72f), 40}, 300, 160, 0, 96), window),
               Hex("#b5e88f"), 0));
    a.Add(Poly(ClipHalfPlane(window, {0, 1}, kGroundOnCard + 8), Hex("#7fd36b"), 0));
    a.Add(Poly(ClipHalfPlane(window, {0, 1}, 60), Hex("#62c15a"), 0));
    a.Add(Oval({S * 0.5f, kGroundOnCard}, 200, 12, Hex("#2b234030"), 0));
    // Solves for the offset that centres the scaled vehicle and puts its own ground line at height
    // 118, on the shadow.
    const Vec2 at{(S - kVehicleWidth * kVehicleScale) / 2, kGroundOnCard - kVehicleGroundY * kVehicleScale};
    AddArt(a, *VehicleArt(index), at, kVehicleScale);
    a.origin = {0, 0};
    a.size = {S, S};
    a.pivot = {0.5f, 0.5f};
    return a;
}

}  // namespace

Color CardSkyColor(int index) {
    if (index < 0 || index >= kVehicleCount) return Hex("#dddddd");
    return Hex(kVehicles[index].sky);
}

std::shared_ptr<Art> CardArt(int index) {
    static std::array<std::shared_ptr<Art>, kVehicleCount> cache;
    if (index < 0 || index >= kVehicleCount) {
        engine::Log::Warning("card art: no vehicle " + std::to_string(index) + "; drawing a placeholder");
        return Art::Placeholder();
    }
    auto& slot = cache[static_cast<size_t>(index)];
    if (!slot) slot = std::make_shared<Art>(Build(index));
    return slot;
}

std::shared_ptr<engine::Texture> CardTexture(int index, int size) {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Texture>> cache;
    // The key holds the size as asked, before the range check, so for a valid index a repeated
    // request for 5000 finds its 256-pixel texture without a second warning.
    auto key = std::pair{index, size};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (size < 1 || size > 4096) {
        engine::Log::Warning("card art: picture size " + std::to_string(size) + " out of range; using 256");
        size = 256;
    }
    // Drawn the first time the picture is shown or read: sixteen at start-up would be a visible hitch.
    auto tex = RenderArtToTextureLazily(CardArt(index), size, size);
    tex->name = std::string("card_") + (index >= 0 && index < kVehicleCount ? VehicleName(index) : "missing");
    // Placeholders stay out of the table, so a bad index warns and gets a new texture at each
    // call.
    if (index >= 0 && index < kVehicleCount) cache[key] = tex;
    return tex;
}

}  // namespace content
