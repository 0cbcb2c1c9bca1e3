/*
 * Builds the scenery pictures (bushes, crates, clouds, houses, road) from layered vector shapes in
 * local units with y pointing up. A builder fills a local Art back to front, so the order of the
 * Add calls decides what hides what. It then passes the Art to Standing, which fixes the box and
 * puts the pivot on the ground line. Apart from GroundArt, the builders keep their result in a
 * function-local static, so callers share one object and a change made through one pointer shows
 * everywhere.
 */
#include "content/art/HideArt.hpp"

#include <algorithm>
#include <cmath>

#include "content/art/ArtKit.hpp"

namespace content {

using engine::Art;
using engine::Color;
using engine::Vec2;
using namespace artkit;

namespace {

// Standing on the middle of its bottom edge.
std::shared_ptr<Art> Standing(Art a, Vec2 size) {
    // The pivot is a fraction of the box, so a 680 wide picture stands on x = 340. The size is not
    // measured from the shapes: whoever moves or enlarges a shape has to adjust the size passed in
    // as well.
    return Boxed(std::move(a), size, {0.5f, 0});
}

// A lumpy dome of discs (bushes, clouds, sand): one outline round the whole, then the fills.
struct Puff {
    Vec2 c;
    // Radius of the fill alone. The edge is added outside it, so a puff of 120 with an edge of 8
    // reaches 128 from its centre.
    float r;
};
void AddPuffs(Art& a, std::initializer_list<Puff> puffs, Color fill, Color edge, float edgeWidth = kLine) {
    // All the edge discs go in before the first fill. With the two loops merged, a later puff's
    // edge would be painted across the fill of an earlier one and draw lines inside the dome.
    for (const Puff& p : puffs) a.Add(Disc(p.c, p.r + edgeWidth, edge, kNoLine));
    for (const Puff& p : puffs) a.Add(Disc(p.c, p.r, fill, kNoLine));
}

// Five petals sit 72 degrees apart at distance r, the first towards +x. Neighbouring centres are
// about 1.18 r apart and the petals are 1.4 r wide, so they overlap into a ring. The flower
// reaches 1.7 r from c plus the outline: 34 for r = 20.
void AddFlower(Art& a, Vec2 c, float r, const char* petal) {
    for (int i = 0; i < 5; ++i) {
        float t = 2 * engine::kPi * static_cast<float>(i) / 5;
        a.Add(Disc({c.x + r * std::cos(t), c.y + r * std::sin(t)}, r * 0.7f, Hex(petal), 3));
    }
    // Petals reach inwards only to 0.3 r from the centre, so this disc of 0.6 r closes the hole
    // and covers their inner ends. It has to be added last.
    a.Add(Disc(c, r * 0.6f, Hex("#ffd23f"), 3));
}

// A smiling face, for the things a toddler may like to greet.
void AddFace(Art& a, Vec2 c, float s) {
    // Every offset and radius is multiplied by s, so the face keeps its proportions. At s = 1.2
    // the eyes sit 48 either side of c and the smile is 60 wide.
    a.Add(Disc({c.x - 40 * s, c.y}, 10 * s, Ink(), kNoLine));
    a.Add(Disc({c.x + 40 * s, c.y}, 10 * s, Ink(), kNoLine));
    // Both glints are shifted the same way, 3 right and 4 up, so the eyes look in one direction.
    // That shift is 5 long, and with the glint's radius of 3 it stays within the eye's 10.
    a.Add(Disc({c.x - 37 * s, c.y + 4 * s}, 3 * s, Color::White(), kNoLine));
    a.Add(Disc({c.x + 43 * s, c.y + 4 * s}, 3 * s, Color::White(), kNoLine));
    AddSmile(a, {c.x, c.y - 26 * s}, 50 * s);
    AddCheek(a, {c.x - 66 * s, c.y - 22 * s}, 14 * s);
    AddCheek(a, {c.x + 66 * s, c.y - 22 * s}, 14 * s);
}

}  // namespace

std::shared_ptr<Art> BushArt() {
    // Set only once the picture is complete. If building throws, it stays null and the next call
    // starts again. The other cached builders work the same way.
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    AddPuffs(a,
             {{{120, 130}, 120}, {{250, 230}, 150}, {{420, 240}, 150}, {{560, 140}, 118}, {{340, 110}, 110}},
             Hex("#47b84f"), Hex("#23733a"), 8);
    // The base's dark rim shows at its sides and foot only: its fill reaches up into the puffs (a radius
    // above the rim's top), so no dark line runs across the bush where the two meet.
    a.Add(Box({.x = 30, .y = 0, .w = 620, .h = 110, .radius = 50}, Hex("#23733a"), kNoLine));
    // Inset by 8 at the sides and foot to match the edge width given to AddPuffs. Its top is at 8
    // + 148 = 156, which is 110 + 46, so its corners only begin to round at the rim's top.
    // Changing the height or radius alone breaks that.
    a.Add(Box({.x = 38, .y = 8, .w = 604, .h = 148, .radius = 46}, Hex("#47b84f"), kNoLine));
    // Puff serves here just as a centre and a half-width; the highlight is flattened to 0.6 of it,
    // so 50 gives an oval 100 by 60.
    for (Puff p : {Puff{{190, 300}, 50}, Puff{{420, 330}, 56}, Puff{{560, 210}, 40}})
        a.Add(Oval(p.c, p.r, p.r * 0.6f, Hex("#7fd67a"), kNoLine));
    for (Vec2 b :
         {Vec2{150, 180}, Vec2{300, 160}, Vec2{480, 200}, Vec2{560, 90}, Vec2{250, 320}, Vec2{380, 250}})
        a.Add(Disc(b, 16, Hex("#ff4d6d"), 4));
    AddFlower(a, {110, 70}, 20, "#ffffff");
    AddFlower(a, {620, 60}, 18, "#ffb3c6");
    art = Standing(std::move(a), {680, 460});
    return art;
}

std::shared_ptr<Art> HaystackArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    // The outline starts along the ground from right to left; the loop then carries on from the
    // left end over the top to the right, so the polygon closes without crossing itself.
    std::vector<Vec2> dome{{660, 0}, {20, 0}};
    for (int i = 0; i <= 32; ++i) {
        float t = engine::kPi * static_cast<float>(i) / 32;
        // The last angle, rounded to float, can give a sine just below zero, and pow of a negative
        // base with exponent 0.8 is NaN, hence the clamp. An exponent below 1 fattens the flanks:
        // a sine of 0.5 gives y = 258 instead of 230.
        dome.push_back({340 - 320 * std::cos(t), 40 + 380 * std::pow(std::max(0.0f, std::sin(t)), 0.8f)});
    }
    a.Add(Poly(dome, Hex("#f6c945")));
    for (int i = 0; i < 9; ++i) {
        float x = 80 + 65.0f * static_cast<float>(i);
        // Straw height follows a similar curve, taken from x directly. For x = 340 it is 370, so
        // the straw ends at 340, well under the dome's 420. Here x runs from 80 to 600, which
        // keeps the sine positive without a clamp.
        float h = 40 + 330 * std::pow(std::sin(engine::kPi * (x - 20) / 640), 0.8f);
        a.Add(Line({{x, 20}, {x + 10, h - 30}}, Hex("#d9a521"), 5));
    }
    a.Add(Line({{40, 140}, {640, 140}}, Hex("#c98e1a"), 10));
    // At y = 270 the dome spans roughly 69 to 611, so this band ends right at its sides. A change
    // to the dome's curve means new end points here.
    a.Add(Line({{70, 270}, {610, 270}}, Hex("#c98e1a"), 10));
    a.Add(Oval({250, 360}, 60, 22, Hex("#ffe58a"), kNoLine));
    art = Standing(std::move(a), {680, 460});
    return art;
}

std::shared_ptr<Art> CrateArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    Color wood = Hex("#e0a96d"), dark = Hex("#a8693a");
    a.Add(Box({.x = 60, .y = 0, .w = 560, .h = 440, .radius = 14}, wood));
    for (float y : {110.0f, 220.0f, 330.0f}) a.Add(Line({{70, y}, {610, y}}, dark, 5));
    a.Add(Box({.x = 60, .y = 0, .w = 560, .h = 44, .radius = 10}, dark));
    a.Add(Box({.x = 60, .y = 396, .w = 560, .h = 44, .radius = 10}, dark));
    // Both dark strokes come before both light ones. The 14 wide strokes leave 6 of dark on either
    // side, and the braces merge where they cross, with no dark edge cutting through the middle.
    a.Add(Line({{80, 50}, {600, 390}}, dark, 26));
    a.Add(Line({{80, 390}, {600, 50}}, dark, 26));
    a.Add(Line({{80, 50}, {600, 390}}, wood, 14));
    a.Add(Line({{80, 390}, {600, 50}}, wood, 14));
    for (Vec2 n : {Vec2{80, 22}, Vec2{600, 22}, Vec2{80, 418}, Vec2{600, 418}}) a.Add(Disc(n, 8, Ink(), 0));
    art = Standing(std::move(a), {680, 460});
    return art;
}

std::shared_ptr<Art> SandPileArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    // The spade first, half buried.
    a.Add(Line({{470, 250}, {560, 450}}, Hex("#a0683d"), 16));
    a.Add(Poly({{430, 180}, {500, 150}, {530, 260}, {470, 290}}, Hex("#3a86ff")));
    // The middle puff, radius 190 about (340, 190), covers most of the blade, while the handle's
    // end at (560, 450) stays clear of it.
    AddPuffs(a, {{{160, 110}, 120}, {{340, 190}, 190}, {{530, 110}, 120}}, Hex("#f4d58d"), Hex("#c99a4a"));
    a.Add(Box({.x = 20, .y = 0, .w = 640, .h = 100, .radius = 40}, Hex("#c99a4a"), kNoLine));
    a.Add(Box({.x = 26, .y = 6, .w = 628, .h = 90, .radius = 38}, Hex("#f4d58d"), kNoLine));
    for (Vec2 d :
         {Vec2{200, 160}, Vec2{300, 280}, Vec2{420, 220}, Vec2{520, 120}, Vec2{150, 70}, Vec2{360, 90}})
        a.Add(Disc(d, 7, Hex("#d9b066"), kNoLine));
    art = Standing(std::move(a), {680, 460});
    return art;
}

std::shared_ptr<Art> ParcelArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 50, .y = 0, .w = 580, .h = 400, .radius = 10}, Hex("#d9a066")));
    // The lid is a trapezoid 30 narrower at each end of its top edge, which makes it look tilted
    // back. The tape added next runs to y = 450, over front and lid in one piece.
    a.Add(Poly({{50, 400}, {630, 400}, {600, 450}, {80, 450}}, Hex("#e8b87d")));
    a.Add(Box({.x = 310, .y = 0, .w = 60, .h = 450, .radius = 0}, Hex("#f2d29b"), 4));
    // "This way up" arrows and a heart sticker.
    for (float x : {150.0f, 520.0f}) {
        a.Add(Line({{x, 180}, {x, 300}}, Ink(), 10));
        a.Add(Poly({{x - 30, 280}, {x + 30, 280}, {x, 330}}, Ink(), kNoLine));
    }
    a.Add(Disc({215, 110}, 34, Hex("#ff4d6d"), 5));
    a.Add(Disc({255, 110}, 34, Hex("#ff4d6d"), 5));
    // Drawn without an outline after the discs, so it hides the parts of their outlines it
    // overlaps. Its tip at x = 235 is midway between the disc centres, 215 and 255.
    a.Add(Poly({{185, 96}, {285, 96}, {235, 40}}, Hex("#ff4d6d"), kNoLine));
    art = Standing(std::move(a), {680, 460});
    return art;
}

std::shared_ptr<Art> HedgeArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    // One outline round the body and its bumps together: outlined shapes first, then their fills over
    // the inner lines, so no line shows where a bump meets the body.
    const RoundRect body{.x = 20, .y = 0, .w = 640, .h = 380, .radius = 90};
    a.Add(Box(body, Hex("#3fa34d"), 12));
    // Bumps stand at 70, 165 and so on to 545; 640 fails the test. The 95 step is less than their
    // 110 width, so they overlap. The fill loop below must keep the same start, step and limit, or
    // some inner lines would stay uncovered.
    for (float x = 70; x < 640; x += 95) a.Add(Disc({x, 370}, 55, Hex("#3fa34d"), 12));
    a.Add(Box(body, Hex("#3fa34d"), kNoLine));
    for (float x = 70; x < 640; x += 95) a.Add(Disc({x, 370}, 55, Hex("#3fa34d"), kNoLine));
    for (float x = 70; x < 640; x += 95) a.Add(Oval({x, 390}, 30, 14, Hex("#6fcf73"), kNoLine));
    const char* colours[] = {"#ffffff", "#ffb3c6", "#ffd23f", "#c77dff"};
    // Runs through the four colours in turn, so the fifth flower starts again at white and the
    // seventh is yellow.
    int i = 0;
    for (Vec2 f : {Vec2{110, 260}, Vec2{250, 150}, Vec2{380, 300}, Vec2{520, 190}, Vec2{600, 320},
                   Vec2{170, 80}, Vec2{450, 70}})
        AddFlower(a, f, 16, colours[i++ % 4]);
    art = Standing(std::move(a), {680, 460});
    return art;
}

std::shared_ptr<Art> KioskArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 80, .y = 0, .w = 520, .h = 330, .radius = 16}, Hex("#8ecae6")));
    a.Add(Box({.x = 140, .y = 140, .w = 400, .h = 150, .radius = 10}, Hex("#fff8e7")));
    // The awning's stripes share one outline: outlined first, then filled again over the lines between
    // them, so no line runs down the awning between two stripes.
    for (bool outline : {true, false})
        for (int i = 0; i < 6; ++i) {
            // Six stripes of 97 cover 50 to 632, so the awning overhangs the 80 to 600 wall on
            // both sides.
            float x = 50 + 97.0f * static_cast<float>(i);
            a.Add(Poly({{x, 330}, {x + 97, 330}, {x + 97, 400}, {x + 48, 440}, {x, 400}},
                       Hex(i % 2 ? "#ffffff" : "#ff5a5f"), outline ? 2 * kLine : kNoLine));
        }
    // Ice creams and a balloon in the window.
    for (float x : {200.0f, 300.0f, 400.0f}) {
        a.Add(Poly({{x - 22, 200}, {x + 22, 200}, {x, 150}}, Hex("#e0a96d"), 4));
        // Added after the cone so that the scoop, reaching down to y = 190, hides the cone's flat
        // top at 200. The tests on x pick one colour for each of the three positions.
        a.Add(Disc({x, 214}, 24, Hex(x < 250 ? "#ffb3c6" : x < 350 ? "#fff3b0" : "#b9fbc0"), 4));
    }
    a.Add(Line({{480, 160}, {480, 230}}, Ink(), 3));
    // The balloon's lower end is at 218, so it covers the top of the string, which ends at 230.
    a.Add(Oval({480, 250}, 26, 32, Hex("#3a86ff"), 4));
    a.Add(Box({.x = 100, .y = 0, .w = 480, .h = 110, .radius = 8}, Hex("#ffd23f")));
    art = Standing(std::move(a), {680, 460});
    return art;
}

std::shared_ptr<Art> ContainerArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 20, .y = 0, .w = 640, .h = 420, .radius = 10}, Hex("#ff7b54")));
    for (float x = 70; x < 640; x += 50) a.Add(Line({{x, 20}, {x, 400}}, Hex("#d95d39"), 8));
    // The rails follow the ribs and hide their ends: the ribs stop at y = 20 and 400, halfway into
    // the two 40 high rails.
    a.Add(Box({.x = 20, .y = 380, .w = 640, .h = 40, .radius = 8}, Hex("#d95d39")));
    a.Add(Box({.x = 20, .y = 0, .w = 640, .h = 40, .radius = 8}, Hex("#d95d39")));
    a.Add(Box({.x = 220, .y = 150, .w = 240, .h = 110, .radius = 20}, Hex("#fff8e7")));
    a.Add(Disc({300, 205}, 30, Hex("#3a86ff"), 4));
    a.Add(Disc({380, 205}, 30, Hex("#5ccf5c"), 4));
    art = Standing(std::move(a), {680, 460});
    return art;
}

std::shared_ptr<Art> BigCloudArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    AddPuffs(a,
             {{{130, 150}, 120}, {{280, 260}, 160}, {{450, 240}, 140}, {{570, 140}, 100}, {{340, 120}, 120}},
             Color::White(), Hex("#8fc6ee"), 8);
    // As the bush's base: the rim at the sides and foot only, the fill reaching up into the puffs.
    a.Add(Box({.x = 20, .y = 20, .w = 640, .h = 110, .radius = 55}, Hex("#8fc6ee"), kNoLine));
    a.Add(Box({.x = 28, .y = 28, .w = 624, .h = 150, .radius = 48}, Color::White(), kNoLine));
    a.Add(Oval({240, 350}, 60, 24, Hex("#ffffff"), kNoLine));
    // The face goes on after all the white fills, which would otherwise cover it.
    AddFace(a, {340, 210}, 1.2f);
    art = Standing(std::move(a), {680, 460});
    return art;
}

std::shared_ptr<Art> PumpkinArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Line({{120, 150}, {130, 200}}, Hex("#3fa34d"), 14));
    a.Add(Oval({70, 80}, 60, 78, Hex("#ff9f1c")));
    a.Add(Oval({170, 80}, 60, 78, Hex("#ff9f1c")));
    // The middle lobe comes after the side lobes and the stem, hiding the inner outlines of the
    // former and the foot of the latter, which starts at y = 150 below the lobe's top at 164.
    a.Add(Oval({120, 82}, 62, 82, Hex("#ffb347")));
    a.Add(Oval({160, 175}, 30, 14, Hex("#5ccf5c"), 4));
    art = Standing(std::move(a), {240, 210});
    return art;
}

std::shared_ptr<Art> DaisiesArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    AddPuffs(a, {{{60, 60}, 58}, {{130, 90}, 72}, {{190, 60}, 50}}, Hex("#5ccf5c"), Hex("#2f8f46"));
    a.Add(Box({.x = 6, .y = 0, .w = 228, .h = 60, .radius = 28}, Hex("#5ccf5c"), kNoLine));
    AddFlower(a, {70, 110}, 20, "#ffffff");
    AddFlower(a, {140, 160}, 22, "#ffffff");
    AddFlower(a, {190, 90}, 18, "#ffb3c6");
    art = Standing(std::move(a), {240, 210});
    return art;
}

std::shared_ptr<Art> ConeArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 20, .y = 0, .w = 200, .h = 30, .radius = 8}, Hex("#ff7b00")));
    a.Add(Poly({{50, 30}, {190, 30}, {135, 205}, {105, 205}}, Hex("#ff9f1c")));
    // The cone's left side is at about x = 69 for y = 90 and 81 for y = 130. The band starts at 72
    // and 84, just inside, so the cone's own outline stays visible. The upper band is fitted the
    // same way, and both mirror about x = 120.
    a.Add(Poly({{72, 90}, {168, 90}, {156, 130}, {84, 130}}, Color::White(), kNoLine));
    a.Add(Poly({{95, 160}, {145, 160}, {139, 180}, {101, 180}}, Color::White(), kNoLine));
    art = Standing(std::move(a), {240, 210});
    return art;
}

std::shared_ptr<Art> BricksArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    const char* colours[] = {"#e76f51", "#f4a261", "#d1495b"};
    int k = 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            // Each row moves in by 35, half the brick pitch of 70, so bricks sit over the joints
            // below: 20, 90, 160, then 55, 125, then 90. The width of 66 leaves a gap of 4.
            float x = 20 + 35.0f * row + 70.0f * i;
            a.Add(Box({.x = x, .y = 60.0f * row, .w = 66, .h = 56, .radius = 6}, Hex(colours[k++ % 3])));
        }
    art = Standing(std::move(a), {240, 210});
    return art;
}

std::shared_ptr<Art> MailboxArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 105, .y = 0, .w = 30, .h = 90, .radius = 4}, Hex("#6c757d")));
    // Overlaps the top 10 units of the post, so no gap shows at the join.
    a.Add(Box({.x = 40, .y = 80, .w = 160, .h = 120, .radius = 50}, Hex("#3a86ff")));
    a.Add(Box({.x = 70, .y = 150, .w = 100, .h = 16, .radius = 8}, Ink(), kNoLine));
    a.Add(Line({{190, 110}, {190, 190}}, Ink(), 5));
    a.Add(Poly({{190, 190}, {230, 178}, {190, 166}}, Hex("#ff4d6d"), 4));
    art = Standing(std::move(a), {240, 210});
    return art;
}

std::shared_ptr<Art> FlowerTubArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    // The flowers precede the tub so that its rim, up to y = 126, covers the lowest petals of the
    // two outer ones.
    AddFlower(a, {70, 140}, 22, "#ff5a5f");
    AddFlower(a, {130, 170}, 24, "#c77dff");
    AddFlower(a, {185, 135}, 20, "#ffffff");
    a.Add(Poly({{30, 110}, {210, 110}, {190, 0}, {50, 0}}, Hex("#e76f51")));
    a.Add(Box({.x = 20, .y = 100, .w = 200, .h = 26, .radius = 8}, Hex("#f4a261")));
    art = Standing(std::move(a), {240, 210});
    return art;
}

std::shared_ptr<Art> BarrelArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 40, .y = 0, .w = 160, .h = 205, .radius = 40}, Hex("#3a86ff")));
    // The body's corners have radius 40, so its sides are straight from y = 40 to 165. Hoops
    // placed nearer the ends would stick out past the rounding.
    for (float y : {40.0f, 165.0f}) a.Add(Line({{44, y}, {196, y}}, Hex("#1d4ed8"), 12));
    a.Add(Disc({120, 102}, 30, Hex("#ffd23f"), 5));
    art = Standing(std::move(a), {240, 210});
    return art;
}

std::shared_ptr<Art> BuoyArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Disc({120, 100}, 98, Hex("#ff5a5f")));
    // Arcs of 45 degrees starting every 90 leave equal red gaps. A stroke 44 wide at radius 72
    // covers 50 to 94, clear of both the outer edge at 98 and the centre disc at 44.
    for (float from : {30.0f, 120.0f, 210.0f, 300.0f})
        a.Add(Arc({.center = {120, 100}, .radius = 72, .fromDeg = from, .toDeg = from + 45}, Color::White(),
                  44));
    a.Add(Disc({120, 100}, 44, Hex("#bde0fe")));
    art = Standing(std::move(a), {240, 210});
    return art;
}

std::shared_ptr<Art> LittleCloudArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    AddPuffs(a, {{{60, 70}, 56}, {{125, 110}, 78}, {{190, 70}, 48}}, Color::White(), Hex("#8fc6ee"));
    a.Add(Box({.x = 8, .y = 14, .w = 224, .h = 60, .radius = 30}, Color::White(), kNoLine));
    AddFace(a, {125, 90}, 0.5f);
    art = Standing(std::move(a), {240, 210});
    return art;
}

// The result depends on the arguments, so nothing is cached: each call builds a new picture, and a
// caller that needs it again should keep the pointer.
std::shared_ptr<Art> GroundArt(const char* fill, const char* rim, float w, float h) {
    Art a;
    a.Add(Box({.x = 0, .y = 0, .w = w, .h = h, .radius = 0}, Hex(fill), kNoLine));
    // Lower edge of the rim strip, right to left, before the wavy top runs back. It lies 30 below
    // h, so h should exceed 30 to keep the strip inside the box.
    std::vector<Vec2> top{{w, h - 30}, {0, h - 30}};
    for (int k = 0; k <= 48; ++k) {
        float x = w * static_cast<float>(k) / 48;
        // The wave swings 10 either way, which is why the box is h + 10 high. One wave is about
        // 565 units long, while the step is w / 48, so a very wide ground gets a coarser curve.
        top.push_back({x, h + 10 * std::sin(x / 90)});
    }
    a.Add(Poly(top, Hex(rim), kNoLine));
    return Standing(std::move(a), {w, h + 10});
}

std::shared_ptr<Art> BarnArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 40, .y = 0, .w = 440, .h = 300, .radius = 8}, Hex("#e63946")));
    a.Add(Poly({{20, 300}, {500, 300}, {260, 470}}, Hex("#f1faee")));
    // Shares its base line with the pale triangle but is 30 narrower at each side and 30 lower at
    // the tip, leaving a pale trim along the two slopes only.
    a.Add(Poly({{50, 300}, {470, 300}, {260, 440}}, Hex("#a4161a"), kNoLine));
    a.Add(Box({.x = 180, .y = 0, .w = 160, .h = 190, .radius = 6}, Hex("#f1faee")));
    a.Add(Line({{186, 6}, {334, 184}}, Hex("#e63946"), 12));
    a.Add(Line({{186, 184}, {334, 6}}, Hex("#e63946"), 12));
    a.Add(Disc({260, 350}, 40, Hex("#fff3b0")));
    art = Standing(std::move(a), {520, 480});
    return art;
}

std::shared_ptr<Art> FenceArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 0, .y = 40, .w = 800, .h = 24, .radius = 6}, Hex("#f1faee")));
    a.Add(Box({.x = 0, .y = 90, .w = 800, .h = 24, .radius = 6}, Hex("#f1faee")));
    // The test uses the picket's right side: the eighth ends at 725, and a ninth at 780 would run
    // past the rails' end at 800.
    for (float x = 20; x + 40 <= 800; x += 95)
        a.Add(Poly({{x, 0}, {x + 40, 0}, {x + 40, 118}, {x + 20, 138}, {x, 118}}, Hex("#fffdf7")));
    art = Standing(std::move(a), {800, 140});
    return art;
}

std::shared_ptr<Art> CraneArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    Color y = Hex("#ffb703");
    a.Add(Box({.x = 150, .y = 0, .w = 60, .h = 820, .radius = 4}, y));
    for (float h = 40; h < 800; h += 80) a.Add(Line({{156, h}, {204, h + 70}}, Hex("#fb8500"), 6));
    // Added after the braces, the last of which climbs to y = 830 and would otherwise show across
    // the jib.
    a.Add(Box({.x = 0, .y = 800, .w = 700, .h = 44, .radius = 6}, y));
    a.Add(Box({.x = 100, .y = 740, .w = 150, .h = 80, .radius = 10}, Hex("#219ebc")));
    a.Add(Line({{560, 800}, {560, 520}}, Ink(), 4));
    a.Add(Box({.x = 520, .y = 450, .w = 80, .h = 70, .radius = 6}, Hex("#e76f51")));
    a.Add(Box({.x = 20, .y = 760, .w = 80, .h = 60, .radius = 6}, Hex("#8d99ae")));
    // The pivot falls at x = 350, the middle of the jib, and not under the mast, which stands at
    // 150 to 210.
    art = Standing(std::move(a), {700, 900});
    return art;
}

std::shared_ptr<Art> HousesArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    const char* walls[] = {"#ffadad", "#ffd6a5", "#caffbf", "#9bf6ff", "#bdb2ff", "#ffc6ff", "#fdffb6"};
    const char* roofs[] = {"#e63946", "#3a86ff", "#8338ec", "#ff7b00", "#2a9d8f", "#d1495b", "#6a4c93"};
    float x = 0;
    // The bound must match the lengths of walls and roofs. Sizes come from the index, so the row
    // looks the same on every run: the first house is 240 wide and 380 high.
    for (int i = 0; i < 7; ++i) {
        float w = 240 + 40 * std::sin(static_cast<float>(i) * 1.9f),
              h = 300 + 80 * std::cos(static_cast<float>(i) * 2.3f);
        a.Add(Box({.x = x + 10, .y = 0, .w = w, .h = h, .radius = 6}, Hex(walls[i])));
        // The roof overhangs the walls by 15 on both sides. The next house starts w + 30 further
        // on, so its eaves begin at x + w + 25, exactly where these end.
        a.Add(Poly({{x - 5, h}, {x + w + 25, h}, {x + 10 + w / 2, h + 120}}, Hex(roofs[i])));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                a.Add(
                    Box({.x = x + 40 + c * (w - 110), .y = 60 + r * (h - 170), .w = 60, .h = 70, .radius = 8},
                        Hex("#fff8e7"), 4));
        x += w + 30;
    }
    // By now x is the sum of all the widths and gaps, so the box follows any change to the houses.
    art = Standing(std::move(a), {x, 520});
    return art;
}

std::shared_ptr<Art> RoadArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Box({.x = 0, .y = 0, .w = 3000, .h = 200, .radius = 0}, Hex("#6c757d"), kNoLine));
    a.Add(Box({.x = 0, .y = 200, .w = 3000, .h = 40, .radius = 0}, Hex("#ced4da"), kNoLine));
    // Dashes of 120 with gaps of 100. The last starts at 2680; one at 2900 would cross the road's
    // end and is left out.
    for (float x = 40; x + 120 <= 3000; x += 220)
        a.Add(Box({.x = x, .y = 90, .w = 120, .h = 18, .radius = 9}, Color::White(), kNoLine));
    art = Standing(std::move(a), {3000, 240});
    return art;
}

std::shared_ptr<Art> LighthouseArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    a.Add(Poly({{40, 0}, {200, 0}, {165, 560}, {75, 560}}, Color::White()));
    for (float y : {80.0f, 260.0f, 440.0f}) {
        // The wall leans in by 35 over 560 units, so a band at y = 260 starts 16.25 in. Over a
        // band's height of 90 the wall gains about 5.6, and the 8 used below keeps the upper
        // corners inside it.
        float inset = y / 560 * 35;
        a.Add(Poly({{40 + inset, y}, {200 - inset, y}, {200 - inset - 8, y + 90}, {40 + inset + 8, y + 90}},
                   Hex("#e63946"), kNoLine));
    }
    a.Add(Box({.x = 70, .y = 560, .w = 100, .h = 80, .radius = 10}, Hex("#ffd23f")));
    a.Add(Poly({{60, 640}, {180, 640}, {120, 700}}, Hex("#e63946")));
    art = Standing(std::move(a), {240, 700});
    return art;
}

std::shared_ptr<Art> IslandArt() {
    static std::shared_ptr<Art> art;
    if (art) return art;
    Art a;
    std::vector<Vec2> rock{{1380, 260}, {20, 260}};
    for (int k = 0; k <= 24; ++k) {
        float t = static_cast<float>(k) / 24;
        // Traces the underside from left to right. The half sine brings both ends back to y = 260,
        // and the second sine roughens the depth by a factor between 0.6 and 1, so the rock never
        // goes below y = 10.
        rock.push_back(
            {20 + 1360 * t, 260 - 250 * std::sin(engine::kPi * t) * (0.8f + 0.2f * std::sin(t * 17))});
    }
    a.Add(Poly(rock, Hex("#c8a27a")));
    // Covers the rock's flat top at y = 260, so it must follow the rock.
    a.Add(Box({.x = 0, .y = 230, .w = 1400, .h = 110, .radius = 55}, Hex("#62c15a")));
    a.Add(Box({.x = 20, .y = 300, .w = 1360, .h = 36, .radius = 18}, Hex("#8fd672"), kNoLine));
    AddFlower(a, {200, 300}, 18, "#ffffff");
    AddFlower(a, {1180, 290}, 18, "#ffb3c6");
    art = Standing(std::move(a), {1400, 360});
    return art;
}

}  // namespace content
