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
void AddTruckCab(Design& d, Color paint, float x0, float top) {
    Art& a = d.body;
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
    d.AddFace({.eye = {356, 118}, .eyeRadius = 13, .smile = {360, 86}, .smileWidth = 24, .cheek = {338, 96}});
}

void AddChassis(Art& a) {
    a.Add(Box({.x = 24, .y = 44, .w = 350, .h = 22, .radius = 8}, Hex("#6e6a86")));
}

// Three bent arrows chasing each other round a triangle: the recycling sign.
void AddRecyclingSign(Art& a, Vec2 c, float r, Color arrows) {
    a.Add(Disc(c, r, Color::White(), 5));
    const float k = r * 0.62f;
    for (int i = 0; i < 3; ++i) {
        float a0 = engine::kPi / 2 + static_cast<float>(i) * 2 * engine::kPi / 3;
        float a1 = a0 + 2 * engine::kPi / 3;
        Vec2 p0 = c + Vec2{std::cos(a0), std::sin(a0)} * k, p1 = c + Vec2{std::cos(a1), std::sin(a1)} * k;
        // Each arrow runs most of the way along its side and ends in a head pointing at the next corner.
        Vec2 from = Vec2::Lerp(p0, p1, 0.12f), tip = Vec2::Lerp(p0, p1, 0.86f);
        Vec2 dir = (tip - from).Normalized(), side{-dir.y, dir.x};
        Vec2 neck = tip - dir * (r * 0.3f);
        a.Add(Line({from, neck}, arrows, r * 0.17f));
        a.Add(Poly({tip, neck + side * (r * 0.2f), neck - side * (r * 0.2f)}, arrows, 0));
    }
}

}  // namespace

Design Trash_Truck() {
    Design d;
    Art& a = d.body;
    Color green = Hex("#22b573"), dark = Hex("#178a57"), light = Hex("#7ee2a8");
    AddChassis(a);
    // The rear loader: a rounded hopper with its mouth at the back.
    ArtPath hopper;
    hopper.MoveTo({30, 62})
        .LineTo({70, 62})
        .LineTo({70, 206})
        .QuadTo({40, 206}, {30, 180})
        .LineTo({18, 120})
        .QuadTo({14, 92}, {30, 62})
        .Close();
    a.Add(Blob(hopper, dark));
    a.Add(Box({.x = 22, .y = 100, .w = 20, .h = 44, .radius = 6}, Hex("#3d3a52"), 4));
    a.Add(Box({.x = 60, .y = 62, .w = 208, .h = 152, .radius = 30}, green));
    for (float x : {110.0f, 214.0f}) a.Add(Line({{x, 72}, {x, 204}}, dark, 5));
    a.Add(Box({.x = 62, .y = 96, .w = 204, .h = 14}, light, kNoLine));
    AddRecyclingSign(a, {162, 160}, 34, green);
    AddTruckCab(d, Hex("#39d17f"), 264, 214);
    a.Add(Box({.x = 286, .y = 212, .w = 26, .h = 16, .radius = 7}, Hex("#ff9f1c"), 5));
    a.Add(Disc({299, 220}, 3, Color::White(), 0));
    d.Wheel("wheel_back", {92, WheelY(34)}, 34, Hex("#ffd23f"));
    d.Wheel("wheel_2", {170, WheelY(34)}, 34, Hex("#ffd23f"));
    d.Wheel("wheel_front", {316, WheelY(34)}, 34, Hex("#ffd23f"));
    // The bin lifter: an arm hinged on the hopper holding a wheelie bin, ready to tip it in.
    Art& lift = d.Part("bin_lifter", {47, 150}, PartMotion::Lift);
    Color bin = Hex("#3a86ff");
    AddTube(lift, {{0, 0}, {-12, -40}, {-8, -62}}, Hex("#8d8aa6"), 9);
    lift.Add(Disc({0, 0}, 8, Hex("#6e6a86"), 4));
    lift.Add(Poly({{-40, -48}, {-2, -48}, {-6, -118}, {-36, -118}}, bin));
    lift.Add(Box({.x = -44, .y = -54, .w = 46, .h = 12, .radius = 5}, Darker(bin, 0.2f), 5));
    lift.Add(Line({{-28, -62}, {-28, -108}}, Darker(bin, 0.3f), 4));
    lift.Add(Line({{-16, -62}, {-16, -108}}, Darker(bin, 0.3f), 4));
    lift.Add(Disc({-32, -118}, 9, Hex("#3d3a52"), 4));
    return d;
}

namespace {

// The mixer's drum about its centre: a tilted barrel with bold diagonal stripes, its mouth up at the
// back. phase (0 to 1) slides the stripes along by one stripe pair, so frames of it turn the drum.
Art MixerDrum(Color paint, float phase) {
    Art a;
    const float rx = 114, ry = 64, tilt = 14;
    auto drum = OvalPoints({0, 0}, rx, ry, tilt, 96);
    a.Add(Poly(drum, paint, 0));
    float t = tilt * engine::kPi / 180;
    Vec2 axis{std::cos(t), std::sin(t)}, across{-axis.y, axis.x};
    Vec2 n = (axis + across * 0.55f).Normalized();
    for (int i = -6; i <= 4; i += 2) {
        float k = (static_cast<float>(i) + 2 * phase) * 26;
        auto band = ClipHalfPlane(ClipHalfPlane(drum, n, k + 26), n * -1.0f, -k);
        if (band.size() >= 3) a.Add(Poly(band, Hex("#fffaf0"), 0));
    }
    engine::ArtShape rim = engine::ArtShape::Polygon(drum);
    rim.Stroke(Ink(), kLine);
    a.Add(rim);
    a.Add(Poly(OvalPoints(axis * -(rx - 4), 16, 38, tilt, 40), Darker(paint, 0.18f), 5));
    return a;
}

}  // namespace

Design Concrete_Mixer() {
    Design d;
    Art& a = d.body;
    Color orange = Hex("#ff8c1a");
    AddChassis(a);
    a.Add(Poly({{84, 64}, {116, 64}, {104, 110}}, Hex("#8d8aa6"), 5));
    a.Add(Poly({{206, 64}, {238, 64}, {226, 104}}, Hex("#8d8aa6"), 5));
    AddTube(a, {{40, 92}, {18, 70}}, Hex("#8d8aa6"), 9);
    AddTruckCab(d, Hex("#3a86ff"), 268, 210);
    // Eight looks of the drum, an eighth of a stripe pair apart: shown in turn it goes round. The wheels
    // come after it, in front.
    PartDesign& drum = d.parts.emplace_back();
    drum = {"drum", MixerDrum(orange, 0), {150, 138}, PartMotion::Churn, {}};
    for (int f = 1; f < 8; ++f) drum.frames.push_back(MixerDrum(orange, static_cast<float>(f) / 8));
    d.Wheel("wheel_back", {80, WheelY(34)}, 34, orange);
    d.Wheel("wheel_2", {156, WheelY(34)}, 34, orange);
    d.Wheel("wheel_front", {318, WheelY(34)}, 34, orange);
    return d;
}

Design Road_Roller() {
    Design d;
    Art& a = d.body;
    Color orange = Hex("#ff7b25"), cream = Hex("#fff1d6"), steel = Hex("#a7b1c2");
    const float drumR = 60, backR = 42;
    const Vec2 drum{302, WheelY(drumR)};
    // The engine housing at the back, the cab on top with a sun roof, the exhaust with its smoke.
    a.Add(Box({.x = 30, .y = 62, .w = 224, .h = 84, .radius = 22}, orange));
    a.Add(Box({.x = 32, .y = 98, .w = 220, .h = 14}, Hex("#ffd23f"), kNoLine));
    for (float x : {52.0f, 70.0f, 88.0f}) a.Add(Line({{x, 74}, {x, 90}}, Darker(orange, 0.35f), 4));
    a.Add(Box({.x = 212, .y = 140, .w = 14, .h = 36, .radius = 4}, Hex("#6e6a86"), 5));
    a.Add(Box({.x = 70, .y = 138, .w = 120, .h = 74, .radius = 14}, orange));
    AddWindow(a, {{84, 150}, {176, 150}, {176, 200}, {84, 200}});
    a.Add(Box({.x = 56, .y = 206, .w = 148, .h = 20, .radius = 9}, cream));
    AddTube(a, {{76, 206}, {76, 146}}, cream, 8);
    // The frame that carries the drum.
    AddTubeArc(a, {.center = drum, .radius = drumR + 14, .fromDeg = 20, .toDeg = 160}, orange, 18);
    AddTube(a, {{246, 110}, {272, 134}}, orange, 16);
    d.AddFace(
        {.eye = {202, 120}, .eyeRadius = 13, .smile = {206, 88}, .smileWidth = 24, .cheek = {180, 100}});
    // The big smooth drum: one steel roll with a bright band and a small hub.
    Art& r = d.Part("wheel_front", drum, PartMotion::Roll);
    r.Add(Disc({0, 0}, drumR, steel));
    r.Add(Arc({.center = {0, 0}, .radius = drumR - 12, .fromDeg = 100, .toDeg = 170}, Hex("#e4e9f0"), 8));
    r.Add(Disc({0, 0}, 14, Hex("#6e6a86"), 4));
    r.Add(Disc({0, 0}, 5, Ink(), 0));
    for (int i = 0; i < 3; ++i) {
        float ang = static_cast<float>(i) * 2 * engine::kPi / 3;
        r.Add(Disc({std::cos(ang) * 24, std::sin(ang) * 24}, 3.5f, Hex("#8d8aa6"), 0));
    }
    d.Wheel("wheel_back", {98, WheelY(backR)}, backR, Hex("#ffd23f"), 10);
    Art& smoke = d.Part("smoke", {236, 200}, PartMotion::Drift);
    smoke.Add(Disc({-6, -8}, 9, Hex("#ffffffd0"), 3));
    smoke.Add(Disc({8, 10}, 12, Hex("#ffffffd0"), 3));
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
    AddTruckCab(d, red, 276, 208);
    a.Add(Box({.x = 306, .y = 206, .w = 30, .h = 18, .radius = 8}, Hex("#3aa0ff"), 5));
    a.Add(Line({{300, 226}, {292, 236}}, Hex("#3aa0ff"), 4));
    a.Add(Line({{342, 226}, {350, 236}}, Hex("#3aa0ff"), 4));
    a.Add(Line({{321, 230}, {321, 242}}, Hex("#3aa0ff"), 4));
    // The ladder on top, resting on two posts; it turns up about the back one.
    a.Add(Box({.x = 52, .y = 176, .w = 14, .h = 16, .radius = 3}, Hex("#6e6a86"), 4));
    a.Add(Box({.x = 236, .y = 176, .w = 14, .h = 16, .radius = 3}, Hex("#6e6a86"), 4));
    const Vec2 hinge{59, 196};
    Art& ladder = d.Part("ladder", hinge, PartMotion::Lift);
    for (int i = 0; i < 11; ++i) {
        float x = 36 + static_cast<float>(i) * 24;
        ladder.Add(
            Box({.x = x - hinge.x, .y = 192 - hinge.y, .w = 8, .h = 32, .radius = 2}, Hex("#e9edf2"), 3));
    }
    ladder.Add(
        Box({.x = 24 - hinge.x, .y = 190 - hinge.y, .w = 270, .h = 11, .radius = 5}, Hex("#e9edf2"), 4));
    ladder.Add(
        Box({.x = 24 - hinge.x, .y = 218 - hinge.y, .w = 270, .h = 11, .radius = 5}, Hex("#e9edf2"), 4));
    ladder.Add(Disc({0, 0}, 7, dark, 3));
    d.Beacon("beacon", {321, 215}, Hex("#3aa0ff"));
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
    Art& smoke = d.Part("smoke", {314, 226}, PartMotion::Drift);
    smoke.Add(Disc({-8, -6}, 12, Hex("#ffffffc0"), 0));
    smoke.Add(Disc({12, 10}, 9, Hex("#ffffffa0"), 0));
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
    d.AddFace({.eye = {332, 118}, .eyeRadius = 14, .smile = {336, 82}, .smileWidth = 26, .cheek = {312, 96}});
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
    d.AddFace(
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
