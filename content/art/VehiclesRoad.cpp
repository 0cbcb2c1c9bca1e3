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
    // x is the left edge of the current letter's cell. The text must be a valid string ending in
    // zero; an empty one draws nothing.
    float x = at.x;
    for (const char* p = text; *p; ++p) {
        // P turns cell coordinates into art coordinates, with (0, 0) at the cell's lower left. It
        // reads x by reference, so it follows the pen from letter to letter.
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
            // A character without strokes draws nothing, but x still moves on below the switch, so
            // it leaves a blank cell.
            default:
                break;
        }
        // A cell is 14 wide, so 19 leaves a gap of 5. At scale 0.95 the step is 18.05: the letters
        // of TAXI start at -35, -16.95, 1.1 and 19.15, and the last cell ends at 32.45, which
        // keeps the word near the sign's middle.
        x += 19 * scale;
    }
}

// The taxi's roof sign about its centre.
Art TaxiSign(Color plate, Color letters) {
    Art sign;
    // The plate reaches from y -17 to 21. With the sign placed at y 225 its lower edge is at 208,
    // 2 below the roof at 210, so it stands on the roof without a gap.
    sign.Add(Box({.x = -59, .y = -17, .w = 118, .h = 38, .radius = 12}, plate));
    AddLetters(sign, "TAXI", {-35, -9}, 0.95f, letters);
    return sign;
}

// The sedan shape the taxi and the police car share: a cabin, a long lower body and bumpers.
void AddSedan(Art& a, Color paint, Color cabin) {
    ArtPath top;
    // The cabin and its windows go in before the lower body, whose top is at y 48 + 88 = 136. That
    // covers the cabin's foot at 128 and the window bottoms at 132, giving one straight sill.
    top.MoveTo({92, 128})
        .LineTo({128, 198})
        .QuadTo({134, 210}, {150, 210})
        .LineTo({266, 210})
        .QuadTo({282, 210}, {290, 198})
        .LineTo({330, 128})
        .Close();
    a.Add(Blob(top, cabin));
    // The rear window ends at x 202 and the front one starts at 216, leaving a pillar of 14 in the
    // cabin colour.
    AddWindow(a, {{112, 132}, {141, 194}, {202, 194}, {202, 132}});
    AddWindow(a, {{216, 132}, {216, 194}, {264, 194}, {304, 132}});
    a.Add(Box({.x = 36, .y = 48, .w = 330, .h = 88, .radius = 30}, paint));
    a.Add(Box({.x = 342, .y = 50, .w = 28, .h = 22, .radius = 9}, Chrome(), 5));
    a.Add(Box({.x = 28, .y = 50, .w = 28, .h = 22, .radius = 9}, Chrome(), 5));
    a.Add(Box({.x = 36, .y = 96, .w = 14, .h = 22, .radius = 5}, Hex("#ff5a5a"), 4));
}

}  // namespace

Design Taxi() {
    Design d;
    Art& a = d.body;
    Color yellow = Hex("#ffd23f");
    AddSedan(a, yellow, yellow);
    // The checker band along the side.
    const float x0 = 58, y0 = 96, s = 13;
    // The white base is 19 x 13 = 247 wide and 26 high, so only the dark squares need adding on
    // top. Those are the cells where column plus row is even: (0, 0) and (1, 1) are dark, (1, 0)
    // and (0, 1) stay white.
    a.Add(Box({.x = x0, .y = y0, .w = s * 19, .h = s * 2}, Color::White(), kNoLine));
    for (int col = 0; col < 19; ++col)
        for (int row = 0; row < 2; ++row)
            if ((col + row) % 2 == 0)
                a.Add(Box({.x = x0 + col * s, .y = y0 + row * s, .w = s, .h = s}, Ink(), kNoLine));
    // The squares have no outline, so these two lines give the band its upper and lower edges.
    a.Add(Line({{x0, y0}, {x0 + s * 19, y0}}, Ink(), 3));
    a.Add(Line({{x0, y0 + 2 * s}, {x0 + s * 19, y0 + 2 * s}}, Ink(), 3));
    d.AddFace({.eye = {338, 112}, .eyeRadius = 16, .smile = {342, 80}, .smileWidth = 28, .cheek = {316, 90}});
    // The roof sign stands on the roof; its other look (a red sign with white letters) goes with the taxi's
    // colour variant.
    d.parts.push_back({"roof_sign",
                       TaxiSign(Hex("#fff6c9"), Ink()),
                       {209, 225},
                       PartMotion::Fixed,
                       {TaxiSign(Hex("#ff595e"), Color::White())}});
    // The sign lit up, over it: only the taxi's trick shows it, blinking.
    Art& lit = d.Part("sign_glow", {209, 225}, PartMotion::Flash);
    Color halo = Hex("#ffb703");
    halo.a = 0.5f;
    // The halo extends 13 beyond the plate on all four sides: 72 against 59 across, -30 against
    // -17 below, and 34 against 21 above.
    lit.Add(Box({.x = -72, .y = -30, .w = 144, .h = 64, .radius = 22}, halo, kNoLine));
    AddArt(lit, TaxiSign(Hex("#fff04d"), Ink()), {0, 0});
    // AddSedan draws into the body art and adds no parts, so the taxi and the police car each
    // place their own wheels. Keep x 112 and 292 the same in both unless the shared shape changes.
    d.Wheel("wheel_back", {112, WheelY(36)}, 36, Hex("#ff9f1c"));
    d.Wheel("wheel_front", {292, WheelY(36)}, 36, Hex("#ff9f1c"));
    return d;
}

Design Police_Car() {
    Design d;
    Art& a = d.body;
    Color blue = Hex("#2f6fed");
    // The light bar: red and blue lamps with little flashes.
    a.Add(Box({.x = 166, .y = 204, .w = 88, .h = 14, .radius = 5}, Hex("#dfe5ee"), 5));
    a.Add(Box({.x = 170, .y = 214, .w = 38, .h = 26, .radius = 12}, Hex("#ff4d4d"), 5));
    a.Add(Box({.x = 212, .y = 214, .w = 38, .h = 26, .radius = 12}, Hex("#3aa0ff"), 5));
    a.Add(Line({{160, 236}, {148, 246}}, Hex("#ff4d4d"), 5));
    a.Add(Line({{260, 236}, {272, 246}}, Hex("#3aa0ff"), 5));
    AddSedan(a, blue, blue);
    // White doors with a gold star.
    a.Add(Box({.x = 118, .y = 54, .w = 176, .h = 76, .radius = 14}, Color::White(), 5));
    a.Add(Line({{206, 58}, {206, 126}}, Hex("#b9c2d3"), 4));
    a.Add(Poly(StarPoints({164, 92}, 20, 9), Hex("#ffd23f"), 4));
    a.Add(Box({.x = 222, .y = 104, .w = 30, .h = 9, .radius = 4}, Hex("#b9c2d3"), kNoLine));
    d.AddFace({.eye = {338, 112}, .eyeRadius = 16, .smile = {342, 80}, .smileWidth = 28, .cheek = {316, 90}});
    // Both beacons sit on the centres of the painted lamps: 170 + 19 = 189 and 212 + 19 = 231
    // across, 214 + 13 = 227 up. Move lamp and beacon together.
    d.Beacon("beacon", {189, 227}, Hex("#ff4d4d"));
    d.Beacon("beacon_2", {231, 227}, Hex("#3aa0ff"));
    d.Wheel("wheel_back", {112, WheelY(36)}, 36, Hex("#3aa0ff"));
    d.Wheel("wheel_front", {292, WheelY(36)}, 36, Hex("#3aa0ff"));
    return d;
}

Design Car() {
    Design d;
    Art& a = d.body;
    Color paint = Hex("#9d6bff");
    ArtPath body;
    // Body and roof are a single outline, so no line runs between them. The roof is the one cubic
    // curve; its control points at y 214 and 224 only pull it up, and it peaks at about 200.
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
    // This curve peaks at about y 186, which leaves a rim of paint roughly 13 high below the roof.
    glass.MoveTo({132, 146}).CubicTo({152, 200}, {270, 200}, {286, 146}).Close();
    a.Add(Blob(glass, WindowBlue(), 5));
    a.Add(Poly({{150, 176}, {166, 188}, {190, 150}, {174, 150}}, Hex("#ffffffb0"), 0));
    // A pillar in the body colour splits the single pane into two windows. It comes after the
    // glare so that it stays solid, and it runs past the glass at both ends.
    a.Add(Box({.x = 204, .y = 142, .w = 10, .h = 48, .radius = 3}, paint, 4));
    a.Add(Line({{210, 58}, {210, 138}}, Darker(paint, 0.35f), 4));
    a.Add(Box({.x = 222, .y = 112, .w = 28, .h = 9, .radius = 4}, Lighter(paint, 0.55f), kNoLine));
    a.Add(Box({.x = 40, .y = 96, .w = 12, .h = 20, .radius = 5}, Hex("#ff5a5a"), 4));
    a.Add(Box({.x = 344, .y = 50, .w = 26, .h = 20, .radius = 9}, Chrome(), 5));
    a.Add(Box({.x = 32, .y = 50, .w = 24, .h = 20, .radius = 9}, Chrome(), 5));
    d.AddFace({.eye = {334, 110}, .eyeRadius = 16, .smile = {340, 80}, .smileWidth = 28, .cheek = {312, 88}});
    d.Wheel("wheel_back", {124, WheelY(38)}, 38, Hex("#ffd23f"));
    d.Wheel("wheel_front", {284, WheelY(38)}, 38, Hex("#ffd23f"));
    return d;
}

Design Jeep() {
    Design d;
    Art& a = d.body;
    Color green = Hex("#6fb83f"), dark = Darker(Hex("#6fb83f"), 0.3f), seat = Hex("#c8733a"),
          bar = Hex("#6e6a86");
    // The radius sets the wheel centres, the tyres and the mudguards, which use r + 10, so they
    // stay in step when it changes.
    const float r = 42;
    const Vec2 back{112, WheelY(r)}, front{296, WheelY(r)};
    // The spare wheel stands on the tailgate.
    a.Add(Box({.x = 30, .y = 92, .w = 36, .h = 14, .radius = 4}, bar, 4));
    // AddWheel paints into the body art instead of adding a part, so the spare stays still. The
    // tub added later covers its front edge.
    AddWheel(a, {40, 134}, 34, Hex("#ffd23f"), 10);
    // Seat backs and the roll bar behind the open tub.
    a.Add(Box({.x = 112, .y = 118, .w = 30, .h = 70, .radius = 12}, seat));
    a.Add(Box({.x = 196, .y = 118, .w = 30, .h = 66, .radius = 12}, seat));
    AddTube(a, {{94, 140}, {104, 212}, {176, 212}, {184, 140}}, bar, 10);
    // The windscreen frame leans back over the bonnet; the steering wheel sits behind it.
    AddTube(a, {{236, 168}, {252, 186}}, Ink(), 5);
    a.Add(Poly({{246, 140}, {262, 140}, {248, 214}, {232, 214}}, WindowBlue(), 5));
    a.Add(Line({{252, 150}, {242, 202}}, Hex("#ffffffb0"), 4));
    // The open tub: a low door cut-out between the seats, a flat bonnet in front.
    ArtPath tub;
    // The outline runs along the floor to the front, back over the bonnet at y 144, down to 104
    // for the door opening between x 212 and 176, then up to the rear side at 150. The small
    // curves round off the corners.
    tub.MoveTo({58, 58})
        .LineTo({372, 58})
        .QuadTo({382, 58}, {382, 70})
        .LineTo({382, 134})
        .QuadTo({382, 144}, {372, 144})
        .LineTo({244, 144})
        .QuadTo({232, 144}, {230, 132})
        .LineTo({226, 112})
        .QuadTo({222, 104}, {212, 104})
        .LineTo({176, 104})
        .QuadTo({166, 104}, {164, 114})
        .LineTo({160, 140})
        .QuadTo({158, 150}, {148, 150})
        .LineTo({68, 150})
        .QuadTo({58, 150}, {58, 140})
        .Close();
    a.Add(Blob(tub, green));
    a.Add(Line({{252, 66}, {252, 138}}, dark, 4));
    for (float x : {300.0f, 316.0f, 332.0f}) a.Add(Line({{x, 122}, {x + 14, 122}}, dark, 4));
    // Chunky mudguards over the big knobbly tyres.
    AddTubeArc(a, {.center = back, .radius = r + 10, .fromDeg = 0, .toDeg = 180}, dark, 14);
    AddTubeArc(a, {.center = front, .radius = r + 10, .fromDeg = 0, .toDeg = 180}, dark, 14);
    a.Add(Box({.x = 364, .y = 52, .w = 28, .h = 20, .radius = 6}, bar, 5));
    a.Add(Box({.x = 50, .y = 52, .w = 24, .h = 20, .radius = 6}, bar, 5));
    a.Add(Box({.x = 372, .y = 126, .w = 10, .h = 14, .radius = 4}, Hex("#ffd23f"), 3));
    d.AddFace({.eye = {358, 104}, .eyeRadius = 13, .smile = {360, 78}, .smileWidth = 20, .cheek = {338, 88}});
    d.Wheel("wheel_back", back, r, Hex("#ffd23f"), 12);
    d.Wheel("wheel_front", front, r, Hex("#ffd23f"), 12);
    return d;
}

Design Ambulance() {
    Design d;
    Art& a = d.body;
    Color white = Hex("#fbfcff"), red = Hex("#ff3b3b"), blue = Hex("#3aa0ff");
    // The blue light and its flashes.
    a.Add(Box({.x = 234, .y = 214, .w = 38, .h = 26, .radius = 12}, blue, 5));
    a.Add(Disc({246, 230}, 4, Color::White(), 0));
    a.Add(Line({{226, 236}, {214, 246}}, blue, 5));
    a.Add(Line({{280, 236}, {292, 246}}, blue, 5));
    a.Add(Line({{253, 246}, {253, 256}}, blue, 5));
    ArtPath cab;
    // The cab starts at x 266 but the box body, added after it, ends at 280. The overlap of 14
    // hides the cab's back edge, and the cab window starts clear of it at 288.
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
    a.Add(Box({.x = 28, .y = 50, .w = 252, .h = 168, .radius = 16}, white));
    AddWindow(a, {{288, 142}, {326, 142}, {310, 184}, {288, 184}});
    AddWindow(a, {{42, 140}, {88, 140}, {88, 194}, {42, 194}});
    // The stripe crosses cab and box in one piece. It stops 3 inside the rear edge at x 28 and 2
    // inside the front edge at 374, so it does not run over the sides.
    a.Add(Box({.x = 31, .y = 72, .w = 341, .h = 16}, red, kNoLine));
    // The red cross, outlined.
    const float cx = 168, cy = 158, arm = 30, t = 11;
    // Twelve corners form one polygon, so the outline runs round the cross with no lines through
    // its middle, as two crossed boxes would have. It spans 168 - 30 = 138 to 198 across and 128
    // to 188 up, with bars 2 x 11 = 22 wide.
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
    a.Add(Box({.x = 350, .y = 48, .w = 30, .h = 20, .radius = 8}, Chrome(), 5));
    a.Add(Box({.x = 20, .y = 48, .w = 24, .h = 20, .radius = 8}, Chrome(), 5));
    a.Add(Box({.x = 352, .y = 112, .w = 16, .h = 14, .radius = 5}, Hex("#ffd23f"), kNoLine));
    d.AddFace(
        {.eye = {352, 120}, .eyeRadius = 13, .smile = {356, 96}, .smileWidth = 22, .cheek = {336, 100}});
    d.Beacon("beacon", {253, 227}, blue);
    d.Wheel("wheel_back", {100, WheelY(36)}, 36, red);
    d.Wheel("wheel_front", {304, WheelY(36)}, 36, red);
    return d;
}

Design School_Bus() {
    Design d;
    Art& a = d.body;
    Color yellow = Hex("#ffc61a");
    // The bonnet goes first, and the main body covers its back from x 326 to 350.
    a.Add(Box({.x = 326, .y = 50, .w = 62, .h = 94, .radius = 18}, yellow));
    a.Add(Box({.x = 20, .y = 50, .w = 330, .h = 158, .radius = 22}, yellow));
    for (int i = 0; i < 5; ++i) {
        // The windows start at x 36, 90, 144, 198 and 252, with 12 between them. The last one ends
        // at 294, just before the doorway at 298; a sixth would cut into it.
        float x = 36 + static_cast<float>(i) * 54;
        AddWindow(a, {{x, 136}, {x + 42, 136}, {x + 42, 184}, {x, 184}});
    }
    // The doorway behind the driver's window: a dark inside with a step, which the door covers at rest.
    a.Add(Box({.x = 298, .y = 60, .w = 40, .h = 128, .radius = 8}, Hex("#3d3a52"), 5));
    a.Add(Box({.x = 302, .y = 64, .w = 32, .h = 12, .radius = 3}, Hex("#8d8aa6"), kNoLine));
    // Both stripes end at x 22 + 276 = 298, the doorway's back edge, so they do not cross the
    // opening when the door moves.
    a.Add(Box({.x = 22, .y = 108, .w = 276, .h = 8}, Ink(), kNoLine));
    a.Add(Box({.x = 22, .y = 90, .w = 276, .h = 6}, Ink(), kNoLine));
    a.Add(Disc({40, 196}, 6, Hex("#ff5a5a"), 3));
    a.Add(Disc({330, 196}, 6, Hex("#ff5a5a"), 3));
    a.Add(Box({.x = 14, .y = 46, .w = 22, .h = 18, .radius = 7}, Hex("#3d3a52"), 4));
    a.Add(Box({.x = 368, .y = 46, .w = 22, .h = 18, .radius = 7}, Hex("#3d3a52"), 4));
    // The little stop sign on the side, which the bus shows to the traffic.
    Art& stop = d.Part("stop_sign", {276, 128}, PartMotion::Pop);
    // Eight points starting at 22.5 degrees give an octagon standing flat: the corners at 67.5 and
    // 112.5 degrees share one height and form its top edge.
    stop.Add(Poly(OvalPoints({0, 0}, 13, 13, 22.5f, 8), Hex("#ff3b3b"), 3));
    stop.Add(engine::ArtShape::Polygon(OvalPoints({0, 0}, 9.5f, 9.5f, 22.5f, 8)).Stroke(Color::White(), 2));
    stop.Add(Line({{-5, 0}, {5, 0}}, Color::White(), 3.5f));
    // The door with its own window, hinged at its back edge so that it folds open there.
    Art& door = d.Part("door", {298, 124}, PartMotion::Fixed);
    // The box starts at x 0 so that the origin lies on the hinge edge. Placed at (298, 124) it
    // covers x 298 to 338 and y 60 to 188, exactly the doorway painted in the body.
    door.Add(Box({.x = 0, .y = -64, .w = 40, .h = 128, .radius = 8}, Darker(yellow, 0.12f), 5));
    // The window is given in the door's own coordinates and added to the door's art, so it moves
    // along with the door.
    AddWindow(door, {{6, -6}, {34, -6}, {34, 56}, {6, 56}});
    door.Add(Line({{20, -60}, {20, 60}}, Darker(yellow, 0.45f), 3));
    d.AddFace(
        {.eye = {368, 120}, .eyeRadius = 13, .smile = {370, 88}, .smileWidth = 22, .cheek = {352, 100}});
    d.Wheel("wheel_back", {84, WheelY(36)}, 36, Hex("#ff5a5a"));
    d.Wheel("wheel_front", {300, WheelY(36)}, 36, Hex("#ff5a5a"));
    return d;
}

Design Motorcycle() {
    Design d;
    Art& a = d.body;
    Color pink = Hex("#ff4f9a"), jacket = Hex("#3a86ff"), jeans = Hex("#3d4f9e"), skin = Hex("#ffd7b5");
    // Frame, fork, mudguards and wheels share this height, so the bike stays joined up if the
    // wheel size changes.
    float wy = WheelY(40);
    AddTube(a, {{70, 66}, {150, 70}}, Chrome(), 10);
    AddTube(a, {{96, wy}, {160, 112}, {226, 112}}, Hex("#6e6a86"), 12);
    AddTube(a, {{304, wy}, {276, 176}}, Chrome(), 11);
    a.Add(Box({.x = 150, .y = 64, .w = 84, .h = 50, .radius = 14}, Hex("#8d8aa6")));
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
    // The guards use radius 52, which is 12 outside the wheels of 40, and the same centres. The
    // rear arc reaches back to 165 degrees, while the front one stops at 125.
    AddTubeArc(a, {.center = {96, wy}, .radius = 52, .fromDeg = 30, .toDeg = 165}, pink, 13);
    AddTubeArc(a, {.center = {304, wy}, .radius = 52, .fromDeg = 25, .toDeg = 125}, pink, 13);
    // The friendly rider: boots on the pegs, hands on the bars, a round helmet.
    AddTube(a, {{150, 150}, {210, 132}, {214, 94}}, jeans, 22);
    a.Add(Box({.x = 200, .y = 78, .w = 38, .h = 18, .radius = 8}, Hex("#6b4a3a"), 5));
    a.Add(Box({.x = 100, .y = 134, .w = 96, .h = 18, .radius = 9}, Hex("#3d3a52"), 5));
    ArtPath torso;
    torso.MoveTo({128, 146})
        .LineTo({196, 146})
        .QuadTo({206, 190}, {194, 214})
        .LineTo({156, 214})
        .QuadTo({132, 194}, {128, 146});
    torso.Close();
    a.Add(Blob(torso, jacket));
    // The arm comes after the torso so that it lies across it, from shoulder to elbow to the hand
    // at x 262. The hand covers the sleeve's end and the handlebar goes over the hand.
    AddTube(a, {{186, 200}, {222, 180}, {262, 184}}, jacket, 17);
    a.Add(Disc({266, 184}, 9, skin, 4));
    AddTube(a, {{258, 196}, {276, 178}}, Ink(), 5);
    a.Add(Disc({178, 226}, 28, Hex("#ffd23f")));
    // The face sits 12 ahead of the helmet's centre, so the rider looks forwards and the helmet
    // shows mostly behind.
    a.Add(Oval({190, 222}, 16, 17, skin, 4));
    a.Add(Box({.x = 172, .y = 236, .w = 38, .h = 10, .radius = 5}, Hex("#ff7a3d"), 4));
    a.Add(Disc({198, 226}, 3.5f, Ink(), 0));
    // Angles grow anticlockwise and 270 is straight down, so 240 to 320 is the bottom of the
    // circle, shifted a little to the front: a smile.
    a.Add(Arc({.center = {196, 221}, .radius = 8, .fromDeg = 240, .toDeg = 320}, Ink(), 3.5f));
    AddCheek(a, {186, 214}, 5);
    // The front fairing wears the face: its headlight is the eye.
    ArtPath nose;
    nose.MoveTo({272, 128})
        .QuadTo({318, 118}, {328, 146})
        .QuadTo({336, 178}, {306, 194})
        .QuadTo({282, 200}, {274, 184})
        .Close();
    a.Add(Blob(nose, pink));
    AddCheek(a, {292, 144}, 8);
    AddSmile(a, {314, 136}, 16);
    d.Part("eye", {310, 168}, PartMotion::Blink);
    // parts.back() is the eye just added, so no other part may come between the two lines. It is
    // drawn about (0, 0) and placed by its part, and unlike the rider's painted eye it can blink.
    AddEye(d.parts.back().art, {0, 0}, 13);
    d.Wheel("wheel_back", {96, wy}, 40, pink);
    d.Wheel("wheel_front", {304, wy}, 40, pink);
    return d;
}

}  // namespace content::designs
