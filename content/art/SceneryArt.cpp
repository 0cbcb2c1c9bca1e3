/*
 * Builds the scenery pictures from plain shapes in code, with y pointing up and later shapes
 * covering earlier ones, so the order of the Add calls is part of each drawing. A picture is drawn
 * on the first request, given its fixed size and pivot by Boxed, and kept in a function-local
 * static pointer that later calls return. The right curtain is the left one mirrored, and the sky
 * keeps two pictures, one with the rainbow and one without. Callers share these objects, so
 * changing one in place changes it for everybody holding it.
 */
#include "content/art/SceneryArt.hpp"

#include <cmath>

#include "content/art/ArtKit.hpp"

namespace content {

using engine::Art;
using engine::ArtShape;
using engine::Color;
using engine::Vec2;
using namespace artkit;

namespace {

// Draws the panel from back to front: cloth, folds, valance, hem, then the inner trim. The trim
// comes last because it has to cover the right ends of the valance and the hem, which run the full
// width.
Art LeftCurtain() {
    Art a;
    const float W = kCurtainWidth, H = kCurtainHeight;
    Color red = Hex("#ef233c"), fold = Hex("#ff5c70"), gold = Hex("#ffc933");
    a.Add(Box({.x = 0, .y = 0, .w = W, .h = H}, red, kNoLine));
    // Soft folds: lighter bands whose edges sway a little.
    for (int i = 0; i < 5; ++i) {
        // Five folds start at 20, 108, 196, 284 and 372. The last one ends at 412, or 419 at full
        // sway, which stays clear of the trim that begins at 446.
        float x0 = 20 + static_cast<float>(i) * 88, x1 = x0 + 40;
        std::vector<Vec2> pts;
        for (int k = 0; k <= 18; ++k) {
            float y = H * static_cast<float>(k) / 18;
            pts.push_back({x0 + 7 * std::sin(y / 70 + static_cast<float>(i)), y});
        }
        // The right edge is walked from top to bottom so that the points go once round the band.
        // Walking it upwards too would make the outline cross itself. The extra 0.8 in the sine
        // shifts this edge against the left one, so the fold's width varies.
        for (int k = 18; k >= 0; --k) {
            float y = H * static_cast<float>(k) / 18;
            pts.push_back({x1 + 7 * std::sin(y / 70 + static_cast<float>(i) + 0.8f), y});
        }
        a.Add(Poly(pts, fold, 0));
    }
    // The valance along the top: a dark band with a row of scallops.
    a.Add(Box({.x = 0, .y = H - 56, .w = W, .h = 56}, Hex("#c9184a"), kNoLine));
    // Six scallops of half-width 40 centred at 40, 120 and so on up to 440 fill the 480 width
    // exactly. A change to the panel's width needs a new count or spacing here.
    for (int i = 0; i < 6; ++i) {
        float cx = 40 + static_cast<float>(i) * 80;
        std::vector<Vec2> pts;
        for (int k = 0; k <= 16; ++k) {
            // The angle runs from pi to 2 pi, where the sine is negative, so the curve hangs below
            // the valance's lower edge. With H = 540 it starts at y = 484 and dips to 458 in the
            // middle.
            float ang = engine::kPi + engine::kPi * static_cast<float>(k) / 16;
            pts.push_back({cx + std::cos(ang) * 40, H - 56 + std::sin(ang) * 26});
        }
        a.Add(Poly(pts, Hex("#c9184a"), 0));
        a.Add(Line(pts, gold, 6));
        a.Add(Disc({cx, H - 90}, 8, gold, 4));
    }
    a.Add(Line({{0, H - 56}, {W, H - 56}}, gold, 6));
    // The hem along the bottom.
    a.Add(Box({.x = 0, .y = 0, .w = W, .h = 34}, gold, kNoLine));
    for (int i = 0; i < 12; ++i) a.Add(Disc({20 + static_cast<float>(i) * 40, 34}, 12, gold, 0));
    a.Add(Line({{0, 17}, {W, 17}}, Hex("#ff9f1c"), 5));
    // The gold trim of the inner edge with little stars.
    a.Add(Box({.x = W - 34, .y = 0, .w = 34, .h = H}, gold, kNoLine));
    a.Add(Line({{W - 34, 0}, {W - 34, H}}, Hex("#e09b00"), 5));
    for (int i = 0; i < 6; ++i)
        a.Add(Poly(StarPoints({W - 17, 70 + static_cast<float>(i) * 80}, 13, 6), Color::White(), 0));
    return a;
}

}  // namespace

std::shared_ptr<Art> CurtainPieceArt(CurtainSide side) {
    static std::shared_ptr<Art> left, right;
    if (side == CurtainSide::Left) {
        if (!left) left = Boxed(LeftCurtain(), {kCurtainWidth, kCurtainHeight}, {0.5f, 0.5f});
        return left;
    }
    // Mirroring about x = 240 moves the gold trim from 446..480 to 0..34, so the trims of both
    // panels meet in the middle of the screen. Changes to LeftCurtain reach this side by
    // themselves.
    if (!right) {
        Art l = LeftCurtain(), r;
        for (const ArtShape& s : l.shapes) r.Add(MirroredX(s, kCurtainWidth / 2));
        right = Boxed(std::move(r), {kCurtainWidth, kCurtainHeight}, {0.5f, 0.5f});
    }
    return right;
}

std::shared_ptr<Art> SunArt() {
    static std::shared_ptr<Art> sun;
    if (sun) return sun;
    Art a;
    const Vec2 c{120, 120};
    for (int i = 0; i < 12; ++i) {
        // Rays stand 30 degrees apart and are about 19 degrees wide at the base, which leaves gaps
        // between them. Their bases lie at radius 70, under the face disc of radius 76 drawn next,
        // so no gap shows there. The tips at 112 leave 8 units to the box's edge.
        float ang = 2 * engine::kPi * static_cast<float>(i) / 12, half = 0.17f;
        Vec2 tip{c.x + std::cos(ang) * 112, c.y + std::sin(ang) * 112};
        Vec2 l{c.x + std::cos(ang - half) * 70, c.y + std::sin(ang - half) * 70};
        Vec2 r{c.x + std::cos(ang + half) * 70, c.y + std::sin(ang + half) * 70};
        a.Add(Poly({l, tip, r}, Hex("#ffb703"), 5));
    }
    a.Add(Disc(c, 76, Hex("#ffd23f")));
    // Each eye is the upper part of a circle, from 20 to 160 degrees, which reads as an eye closed
    // in a smile.
    a.Add(Arc({.center = {96, 128}, .radius = 11, .fromDeg = 20, .toDeg = 160}, Ink(), 5));
    a.Add(Arc({.center = {144, 128}, .radius = 11, .fromDeg = 20, .toDeg = 160}, Ink(), 5));
    AddSmile(a, {120, 92}, 40);
    AddCheek(a, {82, 106}, 11);
    AddCheek(a, {158, 106}, 11);
    sun = Boxed(std::move(a), {240, 240}, {0.5f, 0.5f});
    return sun;
}

std::shared_ptr<Art> CloudArt() {
    static std::shared_ptr<Art> cloud;
    if (cloud) return cloud;
    Art a;
    struct Puff {
        Vec2 c;
        float r;
    };
    const Puff puffs[] = {{{70, 62}, 44}, {{126, 92}, 58}, {{196, 86}, 50}, {{240, 60}, 38}, {{150, 50}, 40}};
    Color edge = Hex("#8fc6ee");
    // Every puff's outline first, then every puff's fill over them: one outline round the whole cloud.
    for (const Puff& p : puffs) a.Add(Disc(p.c, p.r + 4, edge, 0));
    // The box joins the puffs into one flat base. Like the puffs, it is 4 units larger on each
    // side than its white counterpart below, so the rim keeps one width all round; change both
    // together.
    a.Add(Box({.x = 30, .y = 14, .w = 244, .h = 50, .radius = 25}, edge, kNoLine));
    for (const Puff& p : puffs) a.Add(Disc(p.c, p.r, Color::White(), 0));
    a.Add(Box({.x = 34, .y = 18, .w = 236, .h = 42, .radius = 21}, Color::White(), kNoLine));
    a.Add(Oval({112, 104}, 22, 12, Hex("#ffffff"), 0));
    a.Add(Oval({150, 30}, 80, 8, Hex("#e3f1fb"), 0));
    cloud = Boxed(std::move(a), {300, 160}, {0.5f, 0.5f});
    return cloud;
}

std::shared_ptr<Art> HillsArt() {
    static std::shared_ptr<Art> hills;
    if (hills) return hills;
    Art a;
    const float W = 1600;
    // Cuts an ellipse to the picture: y at least 0, x at least 0, x at most W. ClipHalfPlane keeps
    // the points whose dot product with the normal is at most the limit, so {0, -1} with 0 means
    // -y <= 0. The first hill spans -140 to 580 and loses everything left of 0.
    auto hill = [&](Vec2 c, float rx, float ry, Color col) {
        auto pts = ClipHalfPlane(OvalPoints(c, rx, ry, 0, 96), {0, -1}, 0);
        pts = ClipHalfPlane(pts, {-1, 0}, 0);
        pts = ClipHalfPlane(pts, {1, 0}, W);
        a.Add(Poly(pts, col, 0));
    };
    Color back = Hex("#b5e88f"), mid = Hex("#8fd672"), front = Hex("#62c15a");
    hill({220, 40}, 360, 230, back);
    hill({820, 30}, 420, 250, back);
    hill({1420, 40}, 380, 220, back);
    hill({520, 0}, 420, 180, mid);
    hill({1160, 0}, 460, 190, mid);
    // Round trees on the hills.
    auto tree = [&](Vec2 base, float r) {
        // The trunk is 0.9 r tall while the crown's lower edge is at 0.35 r, so the crown overlaps
        // the trunk and hides its top. For r = 40 the trunk ends at 36 and the crown begins at 14
        // above the base.
        a.Add(Box({.x = base.x - 8, .y = base.y, .w = 16, .h = r * 0.9f, .radius = 4}, Hex("#a0683d"), 4));
        a.Add(Disc({base.x, base.y + r * 1.35f}, r, Hex("#46b04a"), 5));
        a.Add(Disc({base.x - r * 0.3f, base.y + r * 1.6f}, r * 0.25f, Hex("#7fd67a"), 0));
    };
    tree({300, 170}, 34);
    tree({980, 150}, 40);
    tree({1380, 180}, 30);
    // The meadow in front, its top edge rolling.
    std::vector<Vec2> meadow{{W, 0}, {0, 0}};
    for (int k = 0; k <= 40; ++k) {
        float x = W * static_cast<float>(k) / 40;
        meadow.push_back({x, 78 + 14 * std::sin(x / 130)});
    }
    a.Add(Poly(meadow, front, 0));
    const char* petals[] = {"#ff7aa2", "#ffd23f", "#ffffff", "#9d6bff"};
    for (int i = 0; i < 16; ++i) {
        // Sines of the index scatter the flowers the same way on each run. Their centres stay
        // between y = 14 and 46, so with radius 10 they fit under the meadow's lowest edge at 64.
        float x = 50 + static_cast<float>(i) * 100 + 30 * std::sin(static_cast<float>(i) * 2.3f);
        float y = 30 + 16 * std::sin(static_cast<float>(i) * 1.7f);
        a.Add(Disc({x, y}, 10, Hex(petals[i % 4]), 3));
        a.Add(Disc({x, y}, 4, Hex("#ff9f1c"), 0));
    }
    hills = Boxed(std::move(a), {W, 300}, {0.5f, 0});
    return hills;
}

std::shared_ptr<Art> SkyArt(bool rainbow) {
    static std::shared_ptr<Art> cache[2];
    // A reference to the slot, so the assignment at the end fills the cache itself and not a local
    // copy.
    std::shared_ptr<Art>& slot = cache[rainbow ? 1 : 0];
    if (slot) return slot;
    Art a;
    const float W = kSkyWidth, H = kSkyHeight;
    Color top = rainbow ? Hex("#7cc8f8") : Hex("#6ec6ff"),
          horizon = rainbow ? Hex("#fff3c4") : Hex("#d9f3ff");
    const int bands = 24;
    // Bands go from the horizon upwards, each 45 units high plus the overlap. The mix runs from 0
    // for the lowest band to 1 for the highest, which is why it divides by 23 and not 24.
    for (int i = 0; i < bands; ++i) {
        float y0 = H * static_cast<float>(i) / bands;
        // Each band reaches a little into the next: no seam shows between them.
        a.Add(Box({.x = 0, .y = y0, .w = W, .h = H / bands + 4},
                  Mix(horizon, top, static_cast<float>(i) / (bands - 1)), kNoLine));
    }
    if (rainbow) {
        const char* colours[] = {"#ff5a5f", "#ff9f1c", "#ffd23f", "#5ccf5c", "#3a86ff", "#8e6cff"};
        const Vec2 c{W * 0.5f, 60};
        // Radii step down by 36 while the lines are 38 wide, so neighbouring colours overlap by 2
        // and no sky shows between them.
        for (int i = 0; i < 6; ++i)
            a.Add(Arc({.center = c, .radius = 640 - 36.0f * i, .fromDeg = 0, .toDeg = 180}, Hex(colours[i]),
                      38));
        // Little clouds where the rainbow meets the ground.
        for (float x : {c.x - 560, c.x + 560}) {
            a.Add(Disc({x - 50, 80}, 50, Color::White(), 0));
            a.Add(Disc({x + 20, 100}, 66, Color::White(), 0));
            a.Add(Disc({x + 90, 76}, 44, Color::White(), 0));
        }
    } else {
        // Soft light round where the menu's sun stands (seen from the camera, at the sky's depth).
        a.Add(Disc({W * 0.5f - 400, H - 238}, 200, Hex("#ffffff30"), 0));
    }
    slot = Boxed(std::move(a), {W, H}, {0.5f, 0.5f});
    return slot;
}

std::shared_ptr<Art> LogoArt() {
    static std::shared_ptr<Art> logo;
    if (logo) return logo;
    Art a;
    // Speed lines behind the badge.
    for (float y : {140.0f, 180.0f, 220.0f}) a.Add(Line({{8, y}, {60, y}}, Hex("#ffffffd0"), 12));
    // The dark box sits 6 right of and 10 below the sign, and shows as its shadow.
    a.Add(Box({.x = 46, .y = 84, .w = 570, .h = 206, .radius = 70}, Hex("#c9184a"), kNoLine));
    a.Add(Box({.x = 40, .y = 94, .w = 570, .h = 206, .radius = 70}, Hex("#ff4d6d")));
    // The paler box is covered again by a smaller one in the sign's colour, leaving a thin ring 8
    // units wide at the sides and 6 at the top and bottom.
    a.Add(Box({.x = 62, .y = 114, .w = 526, .h = 166, .radius = 54}, Hex("#ff7a93"), kNoLine));
    a.Add(Box({.x = 70, .y = 120, .w = 510, .h = 154, .radius = 48}, Hex("#ff4d6d"), kNoLine));
    for (float x : {96.0f, 554.0f}) a.Add(Poly(StarPoints({x, 250}, 16, 7), Hex("#ffd23f"), 4));
    AddWheel(a, {170, 78}, 50, Hex("#ffd23f"));
    AddWheel(a, {480, 78}, 50, Hex("#ffd23f"));
    logo = Boxed(std::move(a), {640, 320}, {0.5f, 0.5f});
    return logo;
}

}  // namespace content
