// The road vehicles: taxi, jeep, ambulance, car, police car, motorcycle and school bus.
#include <cmath>

#include "content/art/VehicleDesigns.hpp"

namespace content::designs {

using engine::Art;
using engine::ArtPath;
using engine::Color;
using engine::Vec2;
using namespace artkit;

namespace {

// Block letters of strokes in a 14 x 18 cell, for signs.
void AddLetters(Art& art, const char* text, Vec2 at, float scale, Color c) {
    float x = at.x;
    for (const char* p = text; *p; ++p) {
        auto P = [&](float u, float v) { return Vec2{x + u * scale, at.y + v * scale}; };
        float w = 4 * scale;
        switch (*p) {
            case 'T':
                art.Add(Line({P(0, 18), P(14, 18)}, c, w));
                art.Add(Line({P(7, 18), P(7, 0)}, c, w));
                break;
            case 'A':
                art.Add(Line({P(0, 0), P(7, 18), P(14, 0)}, c, w));
                art.Add(Line({P(3.5f, 7), P(10.5f, 7)}, c, w));
                break;
            case 'X':
                art.Add(Line({P(0, 0), P(14, 18)}, c, w));
                art.Add(Line({P(0, 18), P(14, 0)}, c, w));
                break;
            case 'I':
                art.Add(Line({P(7, 0), P(7, 18)}, c, w));
                break;
            default:
                break;
        }
        x += 19 * scale;
    }
}

// The sedan shape the taxi and the police car share: a cabin, a long lower body and bumpers.
void AddSedan(Art& a, Color paint, Color cabin) {
    ArtPath top;
    top.MoveTo({92, 128})
        .LineTo({128, 198})
        .QuadTo({134, 210}, {150, 210})
        .LineTo({266, 210})
        .QuadTo({282, 210}, {290, 198})
        .LineTo({330, 128})
        .Close();
    a.Add(Blob(top, cabin));
    AddWindow(a, {{112, 132}, {141, 194}, {202, 194}, {202, 132}});
    AddWindow(a, {{216, 132}, {216, 194}, {264, 194}, {304, 132}});
    a.Add(Box(36, 48, 330, 88, 30, paint));
    a.Add(Box(342, 50, 28, 22, 9, Chrome(), 5));
    a.Add(Box(28, 50, 28, 22, 9, Chrome(), 5));
    a.Add(Box(36, 96, 14, 22, 5, Hex("#ff5a5a"), 4));
}

}  // namespace

Design Taxi() {
    Design d;
    Art& a = d.body;
    Color yellow = Hex("#ffd23f");
    // The roof sign sits behind the cabin so the roof line covers its foot.
    a.Add(Box(150, 202, 118, 40, 12, Hex("#fff6c9")));
    AddLetters(a, "TAXI", {174, 213}, 0.95f, Ink());
    AddSedan(a, yellow, yellow);
    // The checker band along the side.
    const float x0 = 58, y0 = 96, s = 13;
    a.Add(Box(x0, y0, s * 19, s * 2, 0, Color::White(), 0));
    for (int col = 0; col < 19; ++col)
        for (int row = 0; row < 2; ++row)
            if ((col + row) % 2 == 0) a.Add(Box(x0 + col * s, y0 + row * s, s, s, 0, Ink(), 0));
    a.Add(Line({{x0, y0}, {x0 + s * 19, y0}}, Ink(), 3));
    a.Add(Line({{x0, y0 + 2 * s}, {x0 + s * 19, y0 + 2 * s}}, Ink(), 3));
    AddFace(a, {338, 112}, 16, {342, 80}, 28, {316, 90});
    d.Wheel("wheel_back", {112, WheelY(36)}, 36, Hex("#ff9f1c"));
    d.Wheel("wheel_front", {292, WheelY(36)}, 36, Hex("#ff9f1c"));
    return d;
}

Design Police_Car() {
    Design d;
    Art& a = d.body;
    Color blue = Hex("#2f6fed");
    // The light bar: red and blue lamps with little flashes.
    a.Add(Box(166, 204, 88, 14, 5, Hex("#dfe5ee"), 5));
    a.Add(Box(170, 214, 38, 26, 12, Hex("#ff4d4d"), 5));
    a.Add(Box(212, 214, 38, 26, 12, Hex("#3aa0ff"), 5));
    a.Add(Line({{160, 236}, {148, 246}}, Hex("#ff4d4d"), 5));
    a.Add(Line({{260, 236}, {272, 246}}, Hex("#3aa0ff"), 5));
    AddSedan(a, blue, blue);
    // White doors with a gold star.
    a.Add(Box(118, 54, 176, 76, 14, Color::White(), 5));
    a.Add(Line({{206, 58}, {206, 126}}, Hex("#b9c2d3"), 4));
    a.Add(Poly(StarPoints({164, 92}, 20, 9), Hex("#ffd23f"), 4));
    a.Add(Box(222, 104, 30, 9, 4, Hex("#b9c2d3"), 0));
    AddFace(a, {338, 112}, 16, {342, 80}, 28, {316, 90});
    d.Wheel("wheel_back", {112, WheelY(36)}, 36, Hex("#3aa0ff"));
    d.Wheel("wheel_front", {292, WheelY(36)}, 36, Hex("#3aa0ff"));
    return d;
}

Design Car() {
    Design d;
    Art& a = d.body;
    Color paint = Hex("#9d6bff");
    ArtPath body;
    body.MoveTo({74, 50})
        .LineTo({330, 50})
        .QuadTo({362, 50}, {362, 84})
        .LineTo({362, 102})
        .QuadTo({362, 128}, {330, 134})
        .LineTo({300, 140})
        .CubicTo({288, 214}, {138, 224}, {112, 142})
        .LineTo({82, 136})
        .QuadTo({46, 128}, {46, 96})
        .LineTo({46, 78})
        .QuadTo({46, 50}, {74, 50})
        .Close();
    a.Add(Blob(body, paint));
    ArtPath glass;
    glass.MoveTo({132, 146}).CubicTo({152, 200}, {270, 200}, {286, 146}).Close();
    a.Add(Blob(glass, WindowBlue(), 5));
    a.Add(Poly({{150, 176}, {166, 188}, {190, 150}, {174, 150}}, Hex("#ffffffb0"), 0));
    a.Add(Box(204, 142, 10, 48, 3, paint, 4));
    a.Add(Line({{210, 58}, {210, 138}}, Darker(paint, 0.35f), 4));
    a.Add(Box(222, 112, 28, 9, 4, Lighter(paint, 0.55f), 0));
    a.Add(Box(40, 96, 12, 20, 5, Hex("#ff5a5a"), 4));
    a.Add(Box(344, 50, 26, 20, 9, Chrome(), 5));
    a.Add(Box(32, 50, 24, 20, 9, Chrome(), 5));
    AddFace(a, {334, 110}, 16, {340, 80}, 28, {312, 88});
    d.Wheel("wheel_back", {124, WheelY(38)}, 38, Hex("#ffd23f"));
    d.Wheel("wheel_front", {284, WheelY(38)}, 38, Hex("#ffd23f"));
    return d;
}

Design Jeep() {
    Design d;
    Art& a = d.body;
    Color sand = Hex("#e8c27a"), green = Hex("#5e9e3a");
    // The spare wheel hangs on the back.
    AddWheel(a, {44, 118}, 32, green, 10);
    // The canvas top, its front edge leaning like the windscreen.
    ArtPath top;
    top.MoveTo({68, 134})
        .LineTo({270, 134})
        .LineTo({292, 214})
        .QuadTo({294, 226}, {280, 226})
        .LineTo({84, 226});
    top.QuadTo({68, 226}, {68, 210}).Close();
    a.Add(Blob(top, green));
    AddWindow(a, {{84, 152}, {136, 152}, {136, 208}, {84, 208}});
    AddWindow(a, {{150, 152}, {260, 152}, {276, 208}, {150, 208}});
    a.Add(Box(58, 50, 314, 92, 14, sand));
    a.Add(Box(60, 112, 310, 10, 0, Darker(sand, 0.18f), 0));
    a.Add(Line({{196, 58}, {196, 134}}, Darker(sand, 0.4f), 4));
    a.Add(Box(206, 122, 26, 8, 4, Darker(sand, 0.4f), 0));
    // Chunky green mudguards over the wheels.
    AddTubeArc(a, {110, WheelY(40)}, 51, 0, 180, green, 14);
    AddTubeArc(a, {290, WheelY(40)}, 51, 0, 180, green, 14);
    a.Add(Box(356, 48, 28, 20, 6, Hex("#6e6a86"), 5));
    AddFace(a, {350, 118}, 13, {356, 86}, 22, {336, 96});
    d.Wheel("wheel_back", {110, WheelY(40)}, 40, green, 12);
    d.Wheel("wheel_front", {290, WheelY(40)}, 40, green, 12);
    return d;
}

Design Ambulance() {
    Design d;
    Art& a = d.body;
    Color white = Hex("#fbfcff"), red = Hex("#ff3b3b"), blue = Hex("#3aa0ff");
    // The blue light and its flashes.
    a.Add(Box(234, 214, 38, 26, 12, blue, 5));
    a.Add(Disc({246, 230}, 4, Color::White(), 0));
    a.Add(Line({{226, 236}, {214, 246}}, blue, 5));
    a.Add(Line({{280, 236}, {292, 246}}, blue, 5));
    a.Add(Line({{253, 246}, {253, 256}}, blue, 5));
    ArtPath cab;
    cab.MoveTo({266, 50})
        .LineTo({362, 50})
        .QuadTo({374, 50}, {374, 64})
        .LineTo({374, 116})
        .QuadTo({374, 130}, {360, 134})
        .LineTo({336, 140})
        .QuadTo({318, 194}, {292, 198})
        .LineTo({266, 198})
        .Close();
    a.Add(Blob(cab, white));
    a.Add(Box(28, 50, 252, 168, 16, white));
    AddWindow(a, {{288, 142}, {326, 142}, {310, 184}, {288, 184}});
    AddWindow(a, {{42, 140}, {88, 140}, {88, 194}, {42, 194}});
    a.Add(Box(31, 72, 341, 16, 0, red, 0));
    // The red cross, outlined.
    const float cx = 168, cy = 158, arm = 30, t = 11;
    a.Add(Poly({{cx - t, cy - arm},
                {cx + t, cy - arm},
                {cx + t, cy - t},
                {cx + arm, cy - t},
                {cx + arm, cy + t},
                {cx + t, cy + t},
                {cx + t, cy + arm},
                {cx - t, cy + arm},
                {cx - t, cy + t},
                {cx - arm, cy + t},
                {cx - arm, cy - t},
                {cx - t, cy - t}},
               red, 5));
    a.Add(Box(350, 48, 30, 20, 8, Chrome(), 5));
    a.Add(Box(20, 48, 24, 20, 8, Chrome(), 5));
    a.Add(Box(352, 112, 16, 14, 5, Hex("#ffd23f"), 0));
    AddFace(a, {352, 120}, 13, {356, 96}, 22, {336, 100});
    d.Wheel("wheel_back", {100, WheelY(36)}, 36, red);
    d.Wheel("wheel_front", {304, WheelY(36)}, 36, red);
    return d;
}

Design School_Bus() {
    Design d;
    Art& a = d.body;
    Color yellow = Hex("#ffc61a");
    a.Add(Box(326, 50, 62, 94, 18, yellow));
    a.Add(Box(20, 50, 330, 158, 22, yellow));
    for (int i = 0; i < 5; ++i) {
        float x = 36 + static_cast<float>(i) * 54;
        AddWindow(a, {{x, 136}, {x + 42, 136}, {x + 42, 184}, {x, 184}});
    }
    // The door with its own window, behind the driver's.
    a.Add(Box(298, 60, 40, 128, 8, Darker(yellow, 0.12f), 5));
    AddWindow(a, {{304, 118}, {332, 118}, {332, 180}, {304, 180}});
    a.Add(Line({{318, 64}, {318, 184}}, Darker(yellow, 0.45f), 3));
    a.Add(Box(22, 108, 276, 8, 0, Ink(), 0));
    a.Add(Box(22, 90, 276, 6, 0, Ink(), 0));
    a.Add(Disc({40, 196}, 6, Hex("#ff5a5a"), 3));
    a.Add(Disc({330, 196}, 6, Hex("#ff5a5a"), 3));
    a.Add(Box(14, 46, 22, 18, 7, Hex("#3d3a52"), 4));
    a.Add(Box(368, 46, 22, 18, 7, Hex("#3d3a52"), 4));
    // A little stop sign on the side.
    a.Add(Poly(OvalPoints({274, 126}, 10, 10, 22.5f, 8), Hex("#ff3b3b"), 3));
    AddFace(a, {368, 120}, 13, {370, 88}, 22, {352, 100});
    d.Wheel("wheel_back", {84, WheelY(36)}, 36, Hex("#ff5a5a"));
    d.Wheel("wheel_front", {300, WheelY(36)}, 36, Hex("#ff5a5a"));
    return d;
}

Design Motorcycle() {
    Design d;
    Art& a = d.body;
    Color pink = Hex("#ff4f9a"), jacket = Hex("#3a86ff"), jeans = Hex("#3d4f9e"), skin = Hex("#ffd7b5");
    float wy = WheelY(40);
    AddTube(a, {{70, 66}, {150, 70}}, Chrome(), 10);
    AddTube(a, {{96, wy}, {160, 112}, {226, 112}}, Hex("#6e6a86"), 12);
    AddTube(a, {{304, wy}, {276, 176}}, Chrome(), 11);
    a.Add(Box(150, 64, 84, 50, 14, Hex("#8d8aa6")));
    a.Add(Line({{166, 78}, {218, 78}}, Ink(), 4));
    a.Add(Line({{166, 94}, {218, 94}}, Ink(), 4));
    ArtPath tank;
    tank.MoveTo({104, 110})
        .LineTo({244, 110})
        .QuadTo({284, 112}, {290, 150})
        .LineTo({224, 160})
        .QuadTo({186, 142}, {152, 142})
        .LineTo({102, 138})
        .QuadTo({86, 124}, {104, 110})
        .Close();
    a.Add(Blob(tank, pink));
    AddTubeArc(a, {96, wy}, 52, 30, 165, pink, 13);
    AddTubeArc(a, {304, wy}, 52, 25, 125, pink, 13);
    // The friendly rider: boots on the pegs, hands on the bars, a round helmet.
    AddTube(a, {{150, 150}, {210, 132}, {214, 94}}, jeans, 22);
    a.Add(Box(200, 78, 38, 18, 8, Hex("#6b4a3a"), 5));
    a.Add(Box(100, 134, 96, 18, 9, Hex("#3d3a52"), 5));
    ArtPath torso;
    torso.MoveTo({128, 146})
        .LineTo({196, 146})
        .QuadTo({206, 190}, {194, 214})
        .LineTo({156, 214})
        .QuadTo({132, 194}, {128, 146});
    torso.Close();
    a.Add(Blob(torso, jacket));
    AddTube(a, {{186, 200}, {222, 180}, {262, 184}}, jacket, 17);
    a.Add(Disc({266, 184}, 9, skin, 4));
    AddTube(a, {{258, 196}, {276, 178}}, Ink(), 5);
    a.Add(Disc({178, 226}, 28, Hex("#ffd23f")));
    a.Add(Oval({190, 222}, 16, 17, skin, 4));
    a.Add(Box(172, 236, 38, 10, 5, Hex("#ff7a3d"), 4));
    a.Add(Disc({198, 226}, 3.5f, Ink(), 0));
    a.Add(Arc({196, 221}, 8, 240, 320, Ink(), 3.5f));
    AddCheek(a, {186, 214}, 5);
    a.Add(Disc({296, 164}, 13, Hex("#fff27a")));
    a.Add(Disc({300, 168}, 4, Color::White(), 0));
    d.Wheel("wheel_back", {96, wy}, 40, pink);
    d.Wheel("wheel_front", {304, wy}, 40, pink);
    return d;
}

}  // namespace content::designs
