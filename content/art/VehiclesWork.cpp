// The working vehicles: trash truck, concrete mixer, road roller, fire truck, tractor and excavator.
#include <cmath>

#include "content/art/VehicleDesigns.hpp"

namespace content::designs {

using engine::Art;
using engine::ArtPath;
using engine::Color;
using engine::Vec2;
using namespace artkit;

namespace {

// A truck's cab at the front (x0 to 378) with its window, bumper and face.
void AddTruckCab(Art& a, Color paint, float x0, float top) {
    ArtPath cab;
    cab.MoveTo({x0, 50})
        .LineTo({364, 50})
        .QuadTo({378, 50}, {378, 64})
        .LineTo({378, 126})
        .QuadTo({378, 140}, {364, 142})
        .LineTo({346, 146})
        .LineTo({330, top - 12})
        .QuadTo({325, top}, {310, top})
        .LineTo({x0, top})
        .Close();
    a.Add(Blob(cab, paint));
    AddWindow(a, {{x0 + 14, 150}, {334, 150}, {320, top - 16}, {x0 + 14, top - 16}});
    a.Add(Box({.x = 354, .y = 46, .w = 32, .h = 20, .radius = 8}, Chrome(), 5));
    AddFace(a,
            {.eye = {356, 118}, .eyeRadius = 13, .smile = {360, 86}, .smileWidth = 24, .cheek = {338, 96}});
}

void AddChassis(Art& a) {
    a.Add(Box({.x = 24, .y = 44, .w = 350, .h = 22, .radius = 8}, Hex("#6e6a86")));
}

}  // namespace

Design Trash_Truck() {
    Design d;
    Art& a = d.body;
    Color green = Hex("#22b573"), dark = Hex("#178a57"), light = Hex("#7ee2a8");
    AddChassis(a);
    // The hopper at the back with a little bin hanging on its lifter.
    a.Add(Box({.x = 12, .y = 66, .w = 44, .h = 126, .radius = 12}, dark));
    a.Add(Box({.x = 4, .y = 84, .w = 34, .h = 48, .radius = 6}, Hex("#ff9f1c"), 5));
    a.Add(Box({.x = 3, .y = 128, .w = 40, .h = 10, .radius = 4}, Hex("#ff9f1c"), 5));
    a.Add(Box({.x = 40, .y = 62, .w = 228, .h = 152, .radius = 30}, green));
    for (float x : {96.0f, 154.0f, 212.0f}) a.Add(Line({{x, 72}, {x, 204}}, dark, 5));
    a.Add(Box({.x = 42, .y = 120, .w = 224, .h = 18}, light, kNoLine));
    // A leaf badge.
    a.Add(Disc({154, 170}, 24, Color::White(), 5));
    ArtPath leaf;
    leaf.MoveTo({142, 156}).QuadTo({136, 184}, {168, 184}).QuadTo({170, 156}, {142, 156}).Close();
    a.Add(Blob(leaf, Hex("#8ac926"), 3));
    a.Add(Line({{140, 154}, {160, 176}}, dark, 3));
    AddTruckCab(a, Hex("#39d17f"), 264, 214);
    a.Add(Box({.x = 286, .y = 212, .w = 26, .h = 16, .radius = 7}, Hex("#ff9f1c"), 5));
    d.Wheel("wheel_back", {86, WheelY(34)}, 34, Hex("#ffd23f"));
    d.Wheel("wheel_2", {164, WheelY(34)}, 34, Hex("#ffd23f"));
    d.Wheel("wheel_front", {316, WheelY(34)}, 34, Hex("#ffd23f"));
    return d;
}

Design Concrete_Mixer() {
    Design d;
    Art& a = d.body;
    Color orange = Hex("#ff8c1a"), white = Hex("#fffaf0");
    AddChassis(a);
    a.Add(Poly({{84, 64}, {116, 64}, {104, 110}}, Hex("#8d8aa6"), 5));
    a.Add(Poly({{206, 64}, {238, 64}, {226, 104}}, Hex("#8d8aa6"), 5));
    // The drum: a tilted barrel with bold diagonal stripes, its mouth up at the back.
    const Vec2 c{152, 138};
    const float rx = 118, ry = 66, tilt = 14;
    auto drum = OvalPoints(c, rx, ry, tilt, 96);
    a.Add(Poly(drum, orange, 0));
    float t = tilt * engine::kPi / 180;
    Vec2 axis{std::cos(t), std::sin(t)}, across{-axis.y, axis.x};
    Vec2 n = (axis + across * 0.55f).Normalized();
    for (int i = -4; i <= 4; i += 2) {
        float k = Vec2::Dot(n, c) + static_cast<float>(i) * 26;
        auto band = ClipHalfPlane(ClipHalfPlane(drum, n, k + 26), n * -1.0f, -k);
        if (band.size() >= 3) a.Add(Poly(band, white, 0));
    }
    engine::ArtShape rim = engine::ArtShape::Polygon(drum);
    rim.Stroke(Ink(), kLine);
    a.Add(rim);
    a.Add(Poly(OvalPoints(c - axis * (rx - 4), 16, 38, tilt, 40), Hex("#d96e00"), 5));
    AddTube(a, {{40, 92}, {18, 70}}, Hex("#8d8aa6"), 9);
    AddTruckCab(a, Hex("#3a86ff"), 268, 210);
    d.Wheel("wheel_back", {80, WheelY(34)}, 34, orange);
    d.Wheel("wheel_2", {156, WheelY(34)}, 34, orange);
    d.Wheel("wheel_front", {318, WheelY(34)}, 34, orange);
    return d;
}

Design Road_Roller() {
    Design d;
    Art& a = d.body;
    Color yellow = Hex("#ffbe0b"), red = Hex("#ef476f");
    const float drumR = 56, backR = 44;
    const Vec2 drum{300, WheelY(drumR)};
    a.Add(Box({.x = 34, .y = 64, .w = 220, .h = 82, .radius = 20}, yellow));
    a.Add(Box({.x = 212, .y = 140, .w = 14, .h = 34, .radius = 4}, Hex("#6e6a86"), 5));
    a.Add(Disc({228, 192}, 9, Hex("#ffffffd0"), 3));
    a.Add(Disc({244, 210}, 12, Hex("#ffffffd0"), 3));
    a.Add(Box({.x = 66, .y = 138, .w = 128, .h = 76, .radius = 14}, yellow));
    AddWindow(a, {{80, 150}, {180, 150}, {180, 202}, {80, 202}});
    a.Add(Box({.x = 54, .y = 208, .w = 152, .h = 20, .radius = 9}, red));
    a.Add(Box({.x = 36, .y = 92, .w = 216, .h = 12}, Darker(yellow, 0.2f), kNoLine));
    // The yoke that carries the big drum.
    AddTubeArc(a, {.center = drum, .radius = drumR + 14, .fromDeg = 15, .toDeg = 165}, yellow, 16);
    AddFace(a,
            {.eye = {200, 118}, .eyeRadius = 13, .smile = {202, 86}, .smileWidth = 24, .cheek = {178, 100}});
    Art& r = d.Part("wheel_front", drum, PartMotion::Roll);
    r.Add(Disc({0, 0}, drumR, Hex("#aeb8c6")));
    r.Add(Disc({0, 0}, drumR * 0.74f, Hex("#dde3ea"), 4));
    r.Add(Disc({0, 0}, drumR * 0.3f, red, 4));
    for (int i = 0; i < 6; ++i) {
        float ang = static_cast<float>(i) * engine::kPi / 3;
        r.Add(Disc({std::cos(ang) * drumR * 0.52f, std::sin(ang) * drumR * 0.52f}, 4, Hex("#8d8aa6"), 0));
    }
    r.Add(Disc({0, 0}, 5, Ink(), 0));
    d.Wheel("wheel_back", {96, WheelY(backR)}, backR, red);
    return d;
}

Design Fire_Truck() {
    Design d;
    Art& a = d.body;
    Color red = Hex("#e5383b"), dark = Hex("#b52225"), yellow = Hex("#ffd23f");
    AddChassis(a);
    a.Add(Box({.x = 22, .y = 56, .w = 262, .h = 122, .radius = 14}, red));
    // Lockers and a hose reel on the side.
    a.Add(Box({.x = 36, .y = 74, .w = 60, .h = 84, .radius = 8}, Lighter(red, 0.18f), 4));
    a.Add(Box({.x = 198, .y = 74, .w = 72, .h = 84, .radius = 8}, Lighter(red, 0.18f), 4));
    a.Add(Box({.x = 60, .y = 112, .w = 14, .h = 8, .radius = 4}, Chrome(), kNoLine));
    a.Add(Box({.x = 228, .y = 112, .w = 14, .h = 8, .radius = 4}, Chrome(), kNoLine));
    a.Add(Disc({146, 126}, 32, Hex("#f4f4f4")));
    a.Add(Arc({.center = {146, 126}, .radius = 23, .fromDeg = 0, .toDeg = 330}, Hex("#ffd23f"), 6));
    a.Add(Arc({.center = {146, 126}, .radius = 13, .fromDeg = 30, .toDeg = 360}, Hex("#ffd23f"), 6));
    a.Add(Disc({146, 126}, 5, Ink(), 0));
    a.Add(Box({.x = 22, .y = 160, .w = 262, .h = 8}, yellow, kNoLine));
    AddTruckCab(a, red, 276, 208);
    a.Add(Box({.x = 306, .y = 206, .w = 30, .h = 18, .radius = 8}, Hex("#3aa0ff"), 5));
    a.Add(Line({{300, 226}, {292, 236}}, Hex("#3aa0ff"), 4));
    a.Add(Line({{342, 226}, {350, 236}}, Hex("#3aa0ff"), 4));
    a.Add(Line({{321, 230}, {321, 242}}, Hex("#3aa0ff"), 4));
    // The ladder on top, resting on two posts.
    a.Add(Box({.x = 52, .y = 176, .w = 14, .h = 16, .radius = 3}, Hex("#6e6a86"), 4));
    a.Add(Box({.x = 236, .y = 176, .w = 14, .h = 16, .radius = 3}, Hex("#6e6a86"), 4));
    for (int i = 0; i < 11; ++i) {
        float x = 36 + static_cast<float>(i) * 24;
        a.Add(Box({.x = x, .y = 192, .w = 8, .h = 32, .radius = 2}, Hex("#e9edf2"), 3));
    }
    a.Add(Box({.x = 24, .y = 190, .w = 270, .h = 11, .radius = 5}, Hex("#e9edf2"), 4));
    a.Add(Box({.x = 24, .y = 218, .w = 270, .h = 11, .radius = 5}, Hex("#e9edf2"), 4));
    a.Add(Disc({40, 224}, 4, dark, 0));
    d.Wheel("wheel_back", {78, WheelY(34)}, 34, yellow);
    d.Wheel("wheel_2", {156, WheelY(34)}, 34, yellow);
    d.Wheel("wheel_front", {322, WheelY(34)}, 34, yellow);
    return d;
}

Design Tractor() {
    Design d;
    Art& a = d.body;
    Color red = Hex("#f94144"), yellow = Hex("#ffd23f");
    const float bigR = 72, smallR = 40;
    const Vec2 back{112, WheelY(bigR)}, front{312, WheelY(smallR)};
    // The exhaust with a puff of smoke.
    a.Add(Box({.x = 292, .y = 136, .w = 12, .h = 58, .radius = 4}, Hex("#6e6a86"), 5));
    a.Add(Box({.x = 288, .y = 190, .w = 20, .h = 10, .radius = 4}, Ink(), kNoLine));
    a.Add(Disc({306, 220}, 12, Hex("#ffffffc0"), 0));
    a.Add(Disc({326, 236}, 9, Hex("#ffffffa0"), 0));
    a.Add(Box({.x = 150, .y = 66, .w = 222, .h = 76, .radius = 20}, red));
    a.Add(Box({.x = 354, .y = 76, .w = 16, .h = 54, .radius = 6}, Darker(red, 0.3f), 4));
    for (float y : {90.0f, 103.0f, 116.0f}) a.Add(Line({{358, y}, {366, y}}, Ink(), 3));
    // The cab: a big window between two posts, a roof on top.
    a.Add(Box({.x = 70, .y = 92, .w = 120, .h = 66, .radius = 16}, red));
    AddWindow(a, {{96, 156}, {196, 156}, {196, 220}, {100, 220}});
    AddTube(a, {{94, 150}, {100, 226}}, red, 12);
    AddTube(a, {{200, 142}, {198, 226}}, red, 12);
    a.Add(Box({.x = 78, .y = 222, .w = 140, .h = 18, .radius = 8}, Hex("#ffd23f")));
    AddTubeArc(a, {.center = back, .radius = bigR + 12, .fromDeg = 25, .toDeg = 165}, red, 16);
    AddFace(a,
            {.eye = {332, 118}, .eyeRadius = 14, .smile = {336, 82}, .smileWidth = 26, .cheek = {312, 96}});
    d.Wheel("wheel_back", back, bigR, yellow, 16);
    d.Wheel("wheel_front", front, smallR, yellow, 10);
    return d;
}

Design Excavator() {
    Design d;
    Art& a = d.body;
    Color amber = Hex("#ffb703"), track = Hex("#4a4760");
    // Tracks first; the rollers inside them are the wheels.
    a.Add(Box({.x = 26, .y = 23, .w = 252, .h = 66, .radius = 33}, track));
    a.Add(Box({.x = 38, .y = 33, .w = 228, .h = 46, .radius = 23}, Hex("#77739a"), 4));
    for (int i = 0; i < 15; ++i) {
        float x = 44 + static_cast<float>(i) * 15.5f;
        a.Add(Box({.x = x, .y = 20.5f, .w = 8, .h = 6, .radius = 2}, Ink(), kNoLine));
    }
    a.Add(Box({.x = 66, .y = 88, .w = 180, .h = 18, .radius = 6}, Hex("#6e6a86")));
    a.Add(Box({.x = 24, .y = 102, .w = 64, .h = 60, .radius = 16}, Hex("#8d8aa6")));
    a.Add(Box({.x = 48, .y = 102, .w = 200, .h = 72, .radius = 16}, amber));
    a.Add(Box({.x = 50, .y = 126, .w = 196, .h = 10}, Darker(amber, 0.2f), kNoLine));
    a.Add(Box({.x = 150, .y = 168, .w = 92, .h = 80, .radius = 14}, amber));
    AddWindow(a, {{162, 180}, {230, 180}, {230, 236}, {162, 236}});
    a.Add(Box({.x = 80, .y = 170, .w = 12, .h = 24, .radius = 4}, Hex("#6e6a86"), 4));
    AddFace(a,
            {.eye = {196, 146}, .eyeRadius = 12, .smile = {200, 116}, .smileWidth = 22, .cheek = {176, 128}});
    d.Wheel("wheel_back", {62, 56}, 26, amber);
    d.Wheel("wheel_2", {124, 50}, 14, Chrome());
    d.Wheel("wheel_3", {180, 50}, 14, Chrome());
    d.Wheel("wheel_front", {242, 56}, 26, amber);
    // The arm swings about its shoulder on the cab's side.
    Art& arm = d.Part("arm", {238, 150}, PartMotion::Swing);
    AddTube(arm, {{0, 0}, {66, 84}, {124, 14}}, amber, 24);
    AddTube(arm, {{22, 10}, {60, 58}}, Chrome(), 8);
    AddTube(arm, {{86, 70}, {114, 30}}, Chrome(), 8);
    arm.Add(Disc({0, 0}, 9, Hex("#6e6a86"), 4));
    arm.Add(Disc({66, 84}, 8, Hex("#6e6a86"), 4));
    // The bucket hangs from the stick, its mouth and teeth turned towards the machine.
    for (Vec2 t : {Vec2{104, -54}, Vec2{98, -42}})
        arm.Add(Poly({t + Vec2{4, 6}, t + Vec2{-10, -2}, t + Vec2{6, -6}}, Hex("#e9edf2"), 3));
    ArtPath bucket;
    bucket.MoveTo({112, 28}).QuadTo({166, 14}, {150, -38}).QuadTo({136, -64}, {108, -62}).LineTo({96, -44});
    bucket.QuadTo({118, -16}, {108, 16}).Close();
    arm.Add(Blob(bucket, amber));
    arm.Add(Disc({124, 14}, 8, Hex("#6e6a86"), 4));
    return d;
}

}  // namespace content::designs
