// The plane, the helicopter and the train.
#include <cmath>

#include "content/art/VehicleDesigns.hpp"

namespace content::designs {

using engine::Art;
using engine::ArtPath;
using engine::Color;
using engine::Vec2;
using namespace artkit;

// Later shapes cover earlier ones, so what sits behind the fuselage is added to the body first and
// the trim after it. Moving pieces become parts instead, drawn about their own (0, 0) and placed
// by the position given to Part. The nose points right and y grows upwards.
Design Plane() {
    Design d;
    Art& a = d.body;
    Color white = Hex("#f6f8ff"), red = Hex("#ff595e"), blue = Hex("#3a86ff");
    // Landing gear struts behind the body.
    AddTube(a, {{298, 100}, {300, WheelY(20)}}, Hex("#8d8aa6"), 8);
    AddTube(a, {{150, 100}, {142, WheelY(20)}}, Hex("#8d8aa6"), 8);
    // The tail fin and the far wing peek out behind the body.
    ArtPath fin;
    // The fin's foot lies between y 140 and 150, below the fuselage's top edge at about 156, so
    // the fuselage added later hides the joint.
    fin.MoveTo({58, 140})
        .LineTo({122, 146})
        .LineTo({84, 226})
        .QuadTo({72, 238}, {56, 232})
        .LineTo({42, 150})
        .Close();
    a.Add(Blob(fin, red));
    a.Add(Poly({{196, 150}, {240, 150}, {206, 200}, {184, 200}}, Darker(red, 0.15f)));
    ArtPath body;
    body.MoveTo({66, 112})
        .LineTo({300, 82})
        .CubicTo({350, 78}, {366, 106}, {362, 124})
        .CubicTo({358, 150}, {330, 160}, {298, 160})
        .LineTo({86, 156})
        .QuadTo({40, 150}, {44, 128})
        .QuadTo({48, 114}, {66, 112})
        .Close();
    a.Add(Blob(body, white));
    // The stripe must follow the fuselage and precede the windows. Near x 134 its upper edge is at
    // about y 121, just under the window bottoms at 134 - 12 = 122.
    a.Add(Line({{60, 116}, {358, 112}}, blue, 12));
    // The window centres run from x 134 to 270 in steps of 34; with a half width of 11 that leaves
    // 12 between neighbours.
    for (int i = 0; i < 5; ++i)
        AddWindow(a, OvalPoints({134 + static_cast<float>(i) * 34, 134}, 11, 12, 0, 24));
    a.Add(Oval({84, 134}, 44, 11, red));
    // The near wing sweeps down and back.
    a.Add(Poly({{170, 122}, {244, 122}, {212, 66}, {176, 62}, {150, 66}}, red));
    a.Add(Oval({360, 122}, 14, 20, red));
    d.AddFace(
        {.eye = {322, 130}, .eyeRadius = 13, .smile = {334, 100}, .smileWidth = 22, .cheek = {306, 110}});
    d.Wheel("wheel_back", {142, WheelY(20)}, 20, blue);
    d.Wheel("wheel_front", {300, WheelY(20)}, 20, blue);
    Art& prop = d.Part("propeller", {372, 122}, PartMotion::SpinUpright);
    // The blade is centred on the part's origin, so it turns about the nose. The yellow tips reach
    // 48 + 8 = 56, just inside the blade's half length of 58.
    prop.Add(Oval({0, 0}, 7, 58, Hex("#eef2f7"), 5));
    prop.Add(Oval({0, 48}, 5, 8, Hex("#ffd23f"), 0));
    prop.Add(Oval({0, -48}, 5, 8, Hex("#ffd23f"), 0));
    return d;
}

Design Helicopter() {
    Design d;
    Art& a = d.body;
    Color teal = Hex("#20c5d8"), yellow = Hex("#ffd23f");
    // Skids under the body.
    AddTube(a, {{176, 70}, {170, 30}}, Hex("#8d8aa6"), 8);
    AddTube(a, {{282, 70}, {290, 30}}, Hex("#8d8aa6"), 8);
    AddTube(a, {{130, 29}, {318, 29}, {338, 44}}, Hex("#8d8aa6"), 9);
    // The tail boom and fin.
    a.Add(Poly({{160, 152}, {150, 112}, {44, 150}, {44, 170}}, teal));
    a.Add(Box({.x = 156, .y = 118, .w = 12, .h = 30}, teal, kNoLine));
    ArtPath fin;
    fin.MoveTo({30, 150}).LineTo({62, 156}).LineTo({58, 206}).QuadTo({44, 212}, {36, 202}).Close();
    a.Add(Blob(fin, yellow));
    // The mast spans x 218 to 242, so its centre is the rotor's x of 230. The body covers its
    // foot, and its top at y 202 reaches up behind the rotor hub.
    a.Add(Box({.x = 218, .y = 178, .w = 24, .h = 24, .radius = 5}, Hex("#8d8aa6")));
    ArtPath body;
    body.MoveTo({150, 120})
        .CubicTo({150, 60}, {210, 58}, {250, 58})
        .CubicTo({310, 58}, {336, 86}, {336, 118})
        .CubicTo({336, 164}, {296, 186}, {240, 186})
        .CubicTo({190, 186}, {150, 170}, {150, 120})
        .Close();
    a.Add(Blob(body, teal));
    ArtPath glass;
    glass.MoveTo({236, 176}).CubicTo({292, 178}, {320, 152}, {326, 126}).LineTo({236, 126}).Close();
    a.Add(Blob(glass, WindowBlue(), 5));
    a.Add(Poly({{264, 168}, {282, 164}, {296, 130}, {278, 130}}, Hex("#ffffffb0"), 0));
    a.Add(Box({.x = 170, .y = 126, .w = 52, .h = 44, .radius = 12}, Lighter(teal, 0.3f), 5));
    a.Add(Box({.x = 152, .y = 92, .w = 180, .h = 12}, yellow, kNoLine));
    d.AddFace({.eye = {302, 108}, .eyeRadius = 14, .smile = {310, 80}, .smileWidth = 24, .cheek = {284, 90}});
    Art& rotor = d.Part("rotor", {230, 206}, PartMotion::SpinFlat);
    // The blade runs from -166 to 166, so it is balanced about the hub. The yellow ends are 30
    // wide and start at -166 and 136; a change of length must move both.
    rotor.Add(Box({.x = -166, .y = -6, .w = 332, .h = 12, .radius = 6}, Hex("#eef2f7"), 5));
    rotor.Add(Box({.x = -166, .y = -6, .w = 30, .h = 12, .radius = 6}, yellow, 5));
    rotor.Add(Box({.x = 136, .y = -6, .w = 30, .h = 12, .radius = 6}, yellow, 5));
    rotor.Add(Disc({0, 0}, 11, Hex("#8d8aa6"), 5));
    // Its blur at full speed, which the lift-off shows in its place.
    Art blur;
    blur.Add(Oval({0, 0}, 172, 15, Hex("#eef2f799"), 0));
    blur.Add(Oval({0, 0}, 120, 9, Hex("#ffffffb0"), 0));
    blur.Add(Oval({-150, 0}, 18, 10, Hex("#ffd23f90"), 0));
    blur.Add(Oval({150, 0}, 18, 10, Hex("#ffd23f90"), 0));
    blur.Add(Disc({0, 0}, 11, Hex("#8d8aa6"), 5));
    // parts.back() is still the rotor here, so this has to run before the tail rotor is added, or
    // the blur would become a frame of the wrong part.
    d.parts.back().frames.push_back(std::move(blur));
    Art& tail = d.Part("tail_rotor", {46, 180}, PartMotion::Roll);
    // Two bars of 56 cross at the origin, each starting at -28, so the cross turns evenly about
    // its hub on the fin.
    tail.Add(Box({.x = -5, .y = -28, .w = 10, .h = 56, .radius = 5}, Hex("#eef2f7"), 4));
    tail.Add(Box({.x = -28, .y = -5, .w = 56, .h = 10, .radius = 5}, Hex("#eef2f7"), 4));
    tail.Add(Disc({0, 0}, 7, yellow, 4));
    return d;
}

Design Train() {
    Design d;
    Art& a = d.body;
    Color blue = Hex("#4361ee"), red = Hex("#ef476f"), yellow = Hex("#ffc61a"), base = Hex("#3d3a52");
    // The wagon with a load of toy blocks.
    a.Add(Disc({58, 146}, 20, Hex("#ff595e")));
    a.Add(Box({.x = 88, .y = 134, .w = 40, .h = 40, .radius = 6}, Hex("#8ac926")));
    a.Add(Poly({{138, 136}, {178, 136}, {158, 174}}, Hex("#3aa0ff")));
    a.Add(Box({.x = 12, .y = 44, .w = 178, .h = 24, .radius = 8}, base));
    a.Add(Box({.x = 16, .y = 62, .w = 170, .h = 80, .radius = 10}, yellow));
    a.Add(Box({.x = 30, .y = 76, .w = 142, .h = 52, .radius = 8}, Lighter(yellow, 0.35f), 4));
    // The coupling bridges the gap between the wagon's base, which ends at x 190, and the
    // engine's, which starts at 196. The engine's base is added next and covers the coupling's
    // front end.
    a.Add(Box({.x = 184, .y = 50, .w = 20, .h = 10, .radius = 3}, Hex("#8d8aa6"), 4));
    // The engine: cab at the back, boiler in front with its chimney and dome.
    a.Add(Box({.x = 196, .y = 44, .w = 188, .h = 26, .radius = 8}, base));
    // The chimney's foot at y 142 is tucked behind the boiler, whose top is at 62 + 84 = 146. The
    // dome is centred on that top edge, so its upper half shows.
    a.Add(Poly({{316, 142}, {344, 142}, {354, 194}, {306, 194}}, red));
    a.Add(Box({.x = 300, .y = 190, .w = 60, .h = 14, .radius = 6}, base));
    a.Add(Oval({280, 146}, 15, 13, yellow));
    a.Add(Box({.x = 250, .y = 62, .w = 134, .h = 84, .radius = 22}, blue));
    a.Add(Box({.x = 252, .y = 94, .w = 130, .h = 10}, yellow, kNoLine));
    // The cab follows the boiler and covers its rear end from x 250 to 272, so the two overlap
    // without a seam.
    a.Add(Box({.x = 200, .y = 62, .w = 72, .h = 148, .radius = 12}, red));
    AddWindow(a, {{212, 140}, {260, 140}, {260, 192}, {212, 192}});
    a.Add(Box({.x = 190, .y = 204, .w = 92, .h = 18, .radius = 8}, blue));
    a.Add(Poly({{380, 42}, {396, 30}, {396, 62}, {380, 62}}, Hex("#8d8aa6"), 5));
    d.AddFace({.eye = {360, 120}, .eyeRadius = 13, .smile = {364, 80}, .smileWidth = 24, .cheek = {340, 86}});
    // The names do not follow the order along the train: the back and front wheels are both the
    // engine's, while wheel_2 and wheel_3 carry the wagon behind it.
    d.Wheel("wheel_back", {240, WheelY(30)}, 30, red);
    d.Wheel("wheel_front", {338, WheelY(30)}, 30, red);
    d.Wheel("wheel_2", {54, WheelY(24)}, 24, blue);
    d.Wheel("wheel_3", {148, WheelY(24)}, 24, blue);
    // The coupling rod over the engine's wheels, pinned in front of their centres: it pumps as they turn.
    Art& rod = d.Part("rod", {302, WheelY(30)}, PartMotion::Crank);
    // The pins at -49 and 49 are 98 apart, the same as the engine's wheel centres at x 240 and
    // 338. With the part at x 302 they land on 253 and 351, each 13 ahead of its wheel's centre.
    // Moving either wheel means reworking the rod.
    rod.Add(Box({.x = -57, .y = -6, .w = 114, .h = 12, .radius = 6}, Chrome(), 4));
    rod.Add(Disc({-49, 0}, 7, Hex("#ffc61a"), 4));
    rod.Add(Disc({49, 0}, 7, Hex("#ffc61a"), 4));
    // Steam puffs above the chimney.
    Art& steam = d.Part("smoke", {296, 236}, PartMotion::Drift);
    // The puffs shrink from 14 to 7 as they rise and trail backwards from the chimney, so the
    // train seems to move forwards.
    steam.Add(Disc({20, -10}, 14, Hex("#ffffffd0"), 4));
    steam.Add(Disc({-6, 6}, 10, Hex("#ffffffd0"), 4));
    steam.Add(Disc({-28, 14}, 7, Hex("#ffffffd0"), 3));
    return d;
}

}  // namespace content::designs
