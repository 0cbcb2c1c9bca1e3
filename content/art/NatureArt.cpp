/*
 * Draws the outdoor pieces of art, such as worms, plants and a boat, and a few textures. The art
 * is put together from back to front out of simple shapes, then given a box and a pivot that suits
 * how it is attached. Each result is built at its first request and the same object is returned
 * afterwards, so a caller's change reaches all the others. WaterTexture computes its pixels
 * directly, while the grass and pinwheel textures are rendered from art.
 */
#include "content/art/NatureArt.hpp"

#include <algorithm>
#include <cmath>

#include "content/art/ArtKit.hpp"
#include "content/art/ArtRaster.hpp"

namespace content {

using engine::Art;
using engine::Color;
using engine::Vec2;
using namespace artkit;

namespace {

// One set of colours shared by the head and the body, so that the parts of a worm match.
struct WormColours {
    Color body, belly, spot;
};

// Any look other than Pink falls through to green. A new look needs its own colours here and a
// larger cache in both worm functions.
WormColours ColoursOf(WormLook look) {
    if (look == WormLook::Pink) return {Hex("#ff8fb1"), Hex("#ffc2d4"), Hex("#ff5c8a")};
    return {Hex("#7ed957"), Hex("#c4f5a3"), Hex("#4fb83a")};
}

}  // namespace

std::shared_ptr<Art> WormHeadArt(WormLook look) {
    static std::shared_ptr<Art> cache[2];
    // The look is used directly as an index, so its value must be 0 or 1.
    auto& art = cache[static_cast<int>(look)];
    if (art) return art;
    WormColours c = ColoursOf(look);
    Art a;
    // Two feelers with round tips, behind the head.
    a.Add(Line({{62, 90}, {56, 108}, {48, 116}}, Ink(), 5));
    a.Add(Line({{74, 90}, {82, 108}, {92, 114}}, Ink(), 5));
    a.Add(Disc({46, 116}, 6, Hex("#ffd23f"), 3));
    a.Add(Disc({94, 114}, 6, Hex("#ffd23f"), 3));
    // Covers the lower ends of the feelers, which start at y = 90 while the head reaches up to 98.
    a.Add(Disc({60, 56}, 42, c.body));
    a.Add(Oval({54, 40}, 26, 14, c.belly, 0));
    AddEye(a, {76, 66}, 13);
    AddSmile(a, {80, 38}, 22);
    AddCheek(a, {58, 44}, 7);
    // The pivot is at (60, 54), close to the centre of the head's disc and not of the box, which
    // also has to hold the feelers.
    art = Boxed(std::move(a), {120, 120}, {0.5f, 0.45f});
    return art;
}

std::shared_ptr<Art> WormBodyArt(WormLook look) {
    static std::shared_ptr<Art> cache[2];
    auto& art = cache[static_cast<int>(look)];
    if (art) return art;
    WormColours c = ColoursOf(look);
    Art a;
    a.Add(Disc({50, 50}, 38, c.body));
    a.Add(Oval({50, 34}, 24, 10, c.belly, 0));
    a.Add(Disc({40, 62}, 7, c.spot, 0));
    a.Add(Disc({60, 66}, 5, c.spot, 0));
    art = Boxed(std::move(a), {100, 100}, {0.5f, 0.5f});
    return art;
}

std::shared_ptr<Art> BubbleArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    // A half transparent fill; the rim and the highlights are more opaque and must lie above it.
    a.Add(Disc({50, 50}, 44, Hex("#9fe3ff80"), 0));
    a.Add(Arc({.center = {50, 50}, .radius = 44, .fromDeg = 0, .toDeg = 360}, Hex("#ffffffd0"), 5));
    a.Add(Arc({.center = {50, 50}, .radius = 31, .fromDeg = 105, .toDeg = 160}, Color::White(), 8));
    a.Add(Disc({72, 30}, 6, Hex("#ffffffc0"), 0));
    art = Boxed(std::move(a), {100, 100}, {0.5f, 0.5f});
    return art;
}

std::shared_ptr<Art> TrunkArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Poly({{6, 0}, {54, 0}, {42, 220}, {18, 220}}, Hex("#a0683d")));
    a.Add(Line({{24, 40}, {28, 120}}, Hex("#7a4a26"), 5));
    a.Add(Line({{36, 70}, {34, 170}}, Hex("#7a4a26"), 5));
    art = Boxed(std::move(a), {60, 220}, {0.5f, 0});
    return art;
}

std::shared_ptr<Art> CrownArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    struct Puff {
        Vec2 c;
        float r;
    };
    const Puff puffs[] = {
        {{90, 90}, 70}, {{160, 150}, 90}, {{235, 95}, 68}, {{110, 170}, 60}, {{215, 180}, 58}};
    // Outlines first, fills over them: one outline round the whole crown.
    for (const Puff& p : puffs) a.Add(Disc(p.c, p.r + kLine, Ink(), 0));
    for (const Puff& p : puffs) a.Add(Disc(p.c, p.r, Hex("#46b04a"), 0));
    a.Add(Disc({120, 180}, 22, Hex("#7fd67a"), 0));
    a.Add(Disc({200, 205}, 14, Hex("#7fd67a"), 0));
    for (Vec2 apple : {Vec2{100, 110}, Vec2{180, 90}, Vec2{230, 150}, Vec2{150, 190}}) {
        a.Add(Disc(apple, 14, Hex("#ef233c"), 4));
        a.Add(Disc({apple.x - 4, apple.y + 4}, 4, Hex("#ffb3c1"), 0));
    }
    // The pivot lies about 21 units above the box's lower edge, so that much of the box hangs
    // below the point where the crown is placed.
    art = Boxed(std::move(a), {320, 260}, {0.5f, 0.08f});
    return art;
}

std::shared_ptr<Art> GrassTuftArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    const Color greens[] = {Hex("#4fbf4f"), Hex("#7ed957"), Hex("#62c15a")};
    // Five fat blades fanning out, the middle one tallest.
    for (int i = 0; i < 5; ++i) {
        // Heights fall by 22 for each step from the middle, giving 106, 128, 150, 128 and 106, and
        // the tips lean from 36 left to 36 right.
        float x = 36 + static_cast<float>(i) * 32, h = 150 - 22 * std::fabs(static_cast<float>(i) - 2);
        float lean = (static_cast<float>(i) - 2) * 18;
        a.Add(Poly({{x - 22, 0}, {x + 22, 0}, {x + lean + 6, h - 10}, {x + lean, h}, {x + lean - 6, h - 10}},
                   greens[i % 3], 5));
    }
    art = Boxed(std::move(a), {200, 160}, {0.5f, 0});
    return art;
}

std::shared_ptr<Art> BoatArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    // Mast and a triangle flag, then the cabin, then the hull over them.
    a.Add(Box({.x = 136, .y = 80, .w = 10, .h = 130, .radius = 3}, Hex("#a0683d"), 4));
    a.Add(Poly({{146, 206}, {146, 160}, {206, 183}}, Hex("#ffd23f")));
    a.Add(Box({.x = 70, .y = 70, .w = 90, .h = 60, .radius = 12}, Color::White()));
    a.Add(Disc({100, 100}, 14, Hex("#8fd8ff"), 4));
    a.Add(Disc({134, 100}, 14, Hex("#8fd8ff"), 4));
    // The hull's top at 78 hides the foot of the cabin, which starts at 70. It must precede the
    // stripe and the face painted on it.
    a.Add(Poly({{10, 78}, {290, 78}, {250, 10}, {50, 10}}, Hex("#ef476f")));
    a.Add(Line({{40, 60}, {262, 60}}, Color::White(), 8));
    AddEye(a, {230, 42}, 11);
    AddSmile(a, {200, 30}, 24);
    // The pivot is about 26 units above the bottom of the box, so the boat's lower part sits below
    // the point where it is placed.
    art = Boxed(std::move(a), {300, 220}, {0.5f, 0.12f});
    return art;
}

std::shared_ptr<Art> BoardArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 6, .y = 0, .w = 228, .h = 296, .radius = 18}, Hex("#e0a96d")));
    for (float y : {74.0f, 148.0f, 222.0f}) a.Add(Line({{16, y}, {224, y}}, Hex("#b97a45"), 5));
    for (Vec2 nail : {Vec2{30, 20}, Vec2{210, 20}, Vec2{30, 276}, Vec2{210, 276}})
        a.Add(Disc(nail, 6, Hex("#7a4a26"), 0));
    // A painted flower in the middle.
    for (int i = 0; i < 6; ++i) {
        float ang = 2 * engine::kPi * static_cast<float>(i) / 6;
        // Neighbouring petal centres are 34 apart and the radius is 24, so the ring closes without
        // gaps.
        a.Add(Disc({120 + 34 * std::cos(ang), 150 + 34 * std::sin(ang)}, 24, Hex("#ff7aa2"), 4));
    }
    a.Add(Disc({120, 150}, 22, Hex("#ffd23f"), 4));
    art = Boxed(std::move(a), {240, 300}, {0.5f, 0});
    return art;
}

std::shared_ptr<Art> BankArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    // The shore slopes from the meadow on the left down into the water on the right; reeds stand on the
    // slope, pebbles at its foot.
    auto height = [](float x) { return 280 * std::sqrt(std::max(0.0f, 1 - (x / 300) * (x / 300))); };
    for (int i = 0; i < 4; ++i) {
        // The reeds are rooted 20 units below the surface, and the shore added afterwards covers
        // their feet. At x = 120 the slope is about 257 high and the reed starts near 237.
        float x = 120 + static_cast<float>(i) * 36, base = height(x) - 20;
        float h = base + 110 + 30 * std::sin(static_cast<float>(i) * 2.4f);
        a.Add(Line({{x, base}, {x + 6, h}}, Hex("#3fa34d"), 8));
        a.Add(Box({.x = x - 4, .y = h - 40, .w = 20, .h = 44, .radius = 10}, Hex("#a0683d"), 4));
    }
    // Two base corners, then the slope from left to right; the last point, at x = 300, comes down
    // to height 0 and meets the first.
    std::vector<Vec2> shore{{300, 0}, {0, 0}};
    for (int k = 0; k <= 30; ++k) {
        float x = 300 * static_cast<float>(k) / 30;
        shore.push_back({x, height(x)});
    }
    // Outlined only along the slope: its left edge melts into the meadow of the same green.
    a.Add(Poly(shore, Hex("#62c15a"), kNoLine));
    // Skips the two base corners and the slope's point at x = 0, so the stroke begins at x = 10.
    // If the points before the slope change in number, this offset must change as well.
    a.Add(Line(std::vector<Vec2>(shore.begin() + 3, shore.end()), Ink(), 5));
    for (Vec2 p : {Vec2{200, 120}, Vec2{250, 70}, Vec2{150, 180}}) a.Add(Oval(p, 16, 10, Hex("#d9d4c7"), 4));
    // The pivot is the lower left corner, unlike the standing pieces, so the bank extends to the
    // right from where it is put.
    art = Boxed(std::move(a), {300, 420}, {0, 0});
    return art;
}

std::shared_ptr<Art> StickArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 8, .y = 0, .w = 14, .h = 300, .radius = 5}, Hex("#a0683d"), 4));
    art = Boxed(std::move(a), {30, 300}, {0.5f, 0});
    return art;
}

std::shared_ptr<engine::Texture> WaterTexture() {
    static std::shared_ptr<engine::Texture> tex;
    if (tex) return tex;
    const int W = 128, H = 64;
    tex = engine::Texture::Create(W, H);
    Color deep = Hex("#1e88e5"), shallow = Hex("#4fc3f7"), foam = Hex("#e1f5fe");
    for (int y = 0; y < H; ++y) {
        float v = static_cast<float>(y) / (H - 1);  // 0 at the top row
        for (int x = 0; x < W; ++x) {
            // Divided by W and not by W - 1: the column after the last would be u = 1, where the
            // ripple's two full waves are back at their start. That makes the left and right edges
            // fit together.
            float u = static_cast<float>(x) / W;
            Color c = Mix(shallow, deep, v);
            // Soft ripples that wrap round the tile's edges, so it repeats without a seam.
            float ripple = std::sin(2 * engine::kPi * (2 * u) + v * 9) * 0.5f + 0.5f;
            // Only the crests, above 0.9, get foam, and the first three of every 16 rows are left
            // out, which breaks the crests into short pieces.
            if (ripple > 0.9f && y % 16 > 2) c = Mix(c, foam, 0.45f);
            // Comes after the ripples so that the top four rows are solid foam whatever was mixed
            // before.
            if (y < 4) c = foam;
            tex->SetPixel(x, y, c);
        }
    }
    tex->wrap = engine::TextureWrap::Repeat;
    tex->name = "Water";
    tex->Touch();
    return tex;
}

std::shared_ptr<engine::Texture> GrassTexture() {
    static std::shared_ptr<engine::Texture> tex;
    // The size matches the tuft's own box of 200 x 160, one pixel per art unit.
    if (!tex) tex = RenderArtToTexture(*GrassTuftArt(), 200, 160);
    return tex;
}

std::shared_ptr<engine::Texture> PinwheelTexture() {
    static std::shared_ptr<engine::Texture> tex;
    if (tex) return tex;
    Art a;
    const char* colours[] = {"#ef476f", "#ffd23f", "#06d6a0", "#118ab2", "#9d6bff", "#ff9f1c"};
    const Vec2 c{128, 128};
    for (int i = 0; i < 6; ++i) {
        float a0 = 2 * engine::kPi * static_cast<float>(i) / 6, a1 = a0 + 2 * engine::kPi / 6;
        // Each petal is a fan that starts at the centre and follows its sixth of the circle. Its
        // radius shrinks from 118 to 88, so the next petal starts 30 units further out and the rim
        // gets its steps.
        std::vector<Vec2> petal{c};
        for (int k = 0; k <= 12; ++k) {
            float t = a0 + (a1 - a0) * static_cast<float>(k) / 12;
            // Each petal curls: its outer edge swings round as it goes.
            float r = 118 - 30 * static_cast<float>(k) / 12;
            petal.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
        }
        a.Add(Poly(petal, Hex(colours[i]), 5));
    }
    // Hides the point where the six petals and their outlines meet.
    a.Add(Disc(c, 20, Color::White()));
    // The box is set by hand with the wheel's centre at (128, 128), its exact middle, so the
    // texture can turn about its centre without wobbling.
    a.origin = {0, 0};
    a.size = {256, 256};
    tex = RenderArtToTexture(a, 256, 256);
    return tex;
}

}  // namespace content
