/*
 * Draws the card back and table top from layered shapes, later ones covering earlier ones. The
 * card back is built once and its textures once per size, so callers share the same objects and a
 * change to one shows everywhere; each table top is new.
 */
#include "content/findsame/FindSameArt.hpp"

#include <map>

#include "content/art/ArtKit.hpp"
#include "content/art/ArtRaster.hpp"
#include "content/art/CardArt.hpp"

namespace content {

using engine::Art;
using engine::Vec2;
using namespace artkit;

std::shared_ptr<Art> CardBackArt() {
    static std::shared_ptr<Art> cached;
    if (cached) return cached;
    auto a = std::make_shared<Art>();
    const float S = kCardSize;
    a->Add(Box({.x = 3, .y = 3, .w = S - 6, .h = S - 6, .radius = 60}, Hex("#ff9f1c"), kLine));
    a->Add(Box({.x = 34, .y = 34, .w = S - 68, .h = S - 68, .radius = 40}, Hex("#ffbf69"), 0));
    // Dots in a ring round the star, like a wheel's bolts.
    for (int i = 0; i < 8; ++i) {
        const float t = static_cast<float>(i) * 3.14159265f / 4;
        // Eight dots stand 45 degrees apart, 170 units from the centre: i = 2 lies straight along
        // y.
        a->Add(Disc(Vec2{S / 2, S / 2} + Vec2{std::cos(t), std::sin(t)} * 170, 20, Hex("#fff3d6"), 0));
    }
    a->Add(Poly(StarPoints({S / 2, S / 2 + 6}, 128, 58), Color::White(), kLine));
    a->origin = {0, 0};
    a->size = {S, S};
    a->pivot = {0.5f, 0.5f};
    cached = a;
    return cached;
}

std::shared_ptr<engine::Texture> CardBackTexture(int size) {
    static std::map<int, std::shared_ptr<engine::Texture>> cache;
    // A new size inserts a null entry, which is filled below through the reference.
    auto& slot = cache[size];
    if (!slot) {
        slot = RenderArtToTexture(*CardBackArt(), size, size);
        slot->name = "card_back";
    }
    return slot;
}

std::shared_ptr<Art> TableTopArt(float w, float h) {
    auto a = std::make_shared<Art>();
    a->Add(Box({.x = 0, .y = 0, .w = w, .h = h, .radius = 70}, Hex("#2a9d8f"), kLine));
    // Inset by 26 on each side, hence the 52; both dimensions must be larger than that.
    a->Add(Box({.x = 26, .y = 26, .w = w - 52, .h = h - 52, .radius = 50}, Hex("#52c7b8"), 0));
    a->origin = {0, 0};
    a->size = {w, h};
    a->pivot = {0.5f, 0.5f};
    return a;
}

}  // namespace content
