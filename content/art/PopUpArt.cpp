/*
 * Draws the flat shapes of the pop-up dialogs in art units with y pointing up, and wraps some as
 * sprites. Each art function builds a fresh Art on every call, adding shapes from back to front
 * and setting the frame, so callers may add to the result, as the check, cross and arrow buttons
 * do with the round face. The sprite functions instead keep what they made in static variables and
 * hand out the same shared objects.
 */
#include "content/art/PopUpArt.hpp"

#include "content/art/ArtKit.hpp"
#include "content/art/ArtRaster.hpp"
#include "content/art/MenuArt.hpp"

namespace content {

using namespace artkit;
using engine::Art;

namespace {
void Frame(Art& a, float w, float h) {
    a.origin = {0, 0};
    a.size = {w, h};
    a.pivot = {0.5f, 0.5f};
}

// Drawn when first shown: the options and the play scenes' back arrow are made at start-up.
std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<const Art> art, int w, int h) {
    return engine::Sprite::FromTexture(RenderArtToTextureLazily(std::move(art), w, h));
}

std::shared_ptr<Art> SwitchArt(bool on) {
    auto a = std::make_shared<Art>();
    Color track = on ? Hex("#4cd964") : Hex("#b8c2cc");
    a->Add(Box({.x = 8, .y = 2, .w = 384, .h = 228, .radius = 114}, Darker(track, 0.3f), kNoLine));
    a->Add(Box({.x = 8, .y = 12, .w = 384, .h = 224, .radius = 112}, track));
    // The knob sits 76 units either side of the middle at 200, leaving the other side of the track
    // free for the check or the dot.
    float kx = on ? 276 : 124;
    a->Add(Disc({kx, 124}, 88, Hex("#ffffff")));
    if (on)
        a->Add(Line({{90, 124}, {120, 94}, {170, 160}}, Hex("#ffffff"), 22));
    else
        a->Add(Disc({290, 124}, 36, Hex("#ffffff"), 0));
    Frame(*a, 400, 240);
    return a;
}
}  // namespace

std::shared_ptr<Art> PanelArt(float w, float h, engine::Color fill) {
    auto a = std::make_shared<Art>();
    a->Add(Box({.x = 0, .y = -14, .w = w, .h = h, .radius = 60}, Darker(fill, 0.25f), kNoLine));
    a->Add(Box({.x = 0, .y = 0, .w = w, .h = h, .radius = 60}, fill));
    Frame(*a, w, h);
    // Replaces the frame set just before, so the lower edge, 14 units down, is not cut off. A
    // panel of height 300 is 314 tall, and its pivot lies 7 units below the middle of the face.
    a->origin = {0, -14};
    a->size = {w, h + 14};
    return a;
}

std::shared_ptr<Art> PlateArt(float w, float h, engine::Color fill) {
    auto a = std::make_shared<Art>();
    // The corners follow the height: a plate 100 high gets a radius of 30.
    a->Add(Box({.x = 0, .y = 0, .w = w, .h = h, .radius = h * 0.3f}, fill));
    Frame(*a, w, h);
    return a;
}

std::shared_ptr<Art> RoundFaceArt(engine::Color face) {
    auto a = std::make_shared<Art>();
    a->Add(Disc({200, 192}, 190, Darker(face, 0.35f), 0));
    a->Add(Disc({200, 204}, 186, face));
    a->Add(Oval({160, 290}, 90, 40, Lighter(face, 0.45f), 0));
    Frame(*a, 400, 400);
    return a;
}

std::shared_ptr<Art> CheckButtonArt() {
    auto a = RoundFaceArt(Hex("#34c759"));
    a->Add(Line({{110, 210}, {175, 140}, {295, 275}}, Hex("#ffffff"), 52));
    return a;
}

std::shared_ptr<Art> CrossButtonArt() {
    auto a = RoundFaceArt(Hex("#ff5a5a"));
    a->Add(Line({{125, 130}, {275, 280}}, Hex("#ffffff"), 52));
    a->Add(Line({{125, 280}, {275, 130}}, Hex("#ffffff"), 52));
    return a;
}

std::shared_ptr<Art> NextButtonArt() {
    auto a = RoundFaceArt(Hex("#34c759"));
    // The plain arrow of BackArrowArt(0) mirrored about x = 200.
    a->Add(Poly({{310, 204}, {210, 304}, {210, 244}, {90, 244}, {90, 164}, {210, 164}, {210, 104}},
                Hex("#ffffff")));
    return a;
}

std::shared_ptr<Art> HoldRingArt() {
    auto a = std::make_shared<Art>();
    a->Add(Arc({.center = {200, 200}, .radius = 170, .fromDeg = 0, .toDeg = 360}, Hex("#ffffff"), 52));
    Frame(*a, 400, 400);
    return a;
}

std::shared_ptr<engine::Sprite> SwitchOnSprite() {
    static std::shared_ptr<engine::Sprite> s = ToSprite(SwitchArt(true), 200, 120);
    return s;
}

std::shared_ptr<engine::Sprite> SwitchOffSprite() {
    static std::shared_ptr<engine::Sprite> s = ToSprite(SwitchArt(false), 200, 120);
    return s;
}

std::shared_ptr<engine::Sprite> BackArrowSprite(int style) {
    // The first call prepares all three styles, whichever one is asked for.
    static std::shared_ptr<engine::Sprite> arrows[3] = {ToSprite(BackArrowArt(0), 192, 192),
                                                        ToSprite(BackArrowArt(1), 192, 192),
                                                        ToSprite(BackArrowArt(2), 192, 192)};
    // Wraps any style into 0..2, negative ones too: -1 gives 2, and 3 gives 0.
    return arrows[((style % 3) + 3) % 3];
}

}  // namespace content
