#include "content/art/MenuArt.hpp"

#include <cmath>

#include "content/art/ArtKit.hpp"
#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"

namespace content {

using namespace artkit;
using engine::Art;
using engine::ArtPath;

namespace {

std::shared_ptr<Art> ButtonDisc(Color face) {
    auto a = std::make_shared<Art>();
    a->Add(Disc({200, 192}, 190, Darker(face, 0.35f), 0));  // soft drop shadow below
    a->Add(Disc({200, 204}, 186, face));
    a->Add(Oval({160, 290}, 90, 40, Lighter(face, 0.45f), 0));  // a shine
    return a;
}

void Finish(Art& a) {
    a.origin = {0, 0};
    a.size = {400, 400};
    a.pivot = {0.5f, 0.5f};
}

// A card of the picture: its centre, its size and its turn about the centre.
struct TiltedCard {
    Vec2 centre{0, 0};
    float w = 0, h = 0;
    float angleDeg = 0;
};

// A card outline turned by angle about its centre.
std::vector<Vec2> CardPoints(const TiltedCard& card) {
    const Vec2 c = card.centre;
    const float w = card.w, h = card.h;
    std::vector<Vec2> pts =
        RoundedRectPoints({.x = c.x - w / 2, .y = c.y - h / 2, .w = w, .h = h, .radius = 22});
    float a = card.angleDeg * engine::kDeg2Rad, ca = std::cos(a), sa = std::sin(a);
    for (Vec2& p : pts) {
        Vec2 d = p - c;
        p = {c.x + d.x * ca - d.y * sa, c.y + d.x * sa + d.y * ca};
    }
    return pts;
}

}  // namespace

std::shared_ptr<Art> CardsButtonArt() {
    auto a = ButtonDisc(Hex("#ff8a3d"));
    a->Add(Poly(CardPoints({.centre = {170, 210}, .w = 150, .h = 190, .angleDeg = 14}), Hex("#7cd6ff")));
    a->Add(Poly(CardPoints({.centre = {200, 206}, .w = 150, .h = 190, .angleDeg = 0}), Hex("#ffe66d")));
    a->Add(Poly(CardPoints({.centre = {232, 200}, .w = 150, .h = 190, .angleDeg = -12}), Hex("#ffffff")));
    AddArt(*a, *VehicleArt(7), {232 - 80, 196 - 52}, 0.4f);
    Finish(*a);
    return a;
}

std::shared_ptr<Art> JigsawButtonArt() {
    auto a = ButtonDisc(Hex("#8e6cff"));
    // A square piece with a knob on top and on the right, and a socket on the left.
    ArtPath p;
    const float x = 110, y = 110, s = 170, k = 34;
    p.MoveTo({x, y}).LineTo({x + s, y}).LineTo({x + s, y + s * 0.35f});
    p.CubicTo({x + s + k * 1.6f, y + s * 0.2f}, {x + s + k * 1.6f, y + s * 0.8f}, {x + s, y + s * 0.65f});
    p.LineTo({x + s, y + s}).LineTo({x + s * 0.65f, y + s});
    p.CubicTo({x + s * 0.8f, y + s + k * 1.6f}, {x + s * 0.2f, y + s + k * 1.6f}, {x + s * 0.35f, y + s});
    p.LineTo({x, y + s}).LineTo({x, y + s * 0.65f});
    p.CubicTo({x + k * 1.4f, y + s * 0.8f}, {x + k * 1.4f, y + s * 0.2f}, {x, y + s * 0.35f});
    p.Close();
    a->Add(Blob(p, Hex("#ffd93b")));
    AddArt(*a, *VehicleArt(8), {x + 8, y + 30}, 0.38f);
    Finish(*a);
    return a;
}

std::shared_ptr<Art> FindSameButtonArt() {
    auto a = ButtonDisc(Hex("#2ec4b6"));
    a->Add(Poly(CardPoints({.centre = {135, 205}, .w = 130, .h = 170, .angleDeg = 8}), Hex("#ffffff")));
    a->Add(Poly(CardPoints({.centre = {265, 205}, .w = 130, .h = 170, .angleDeg = -8}), Hex("#ffffff")));
    for (float cx : {135.0f, 265.0f}) a->Add(Poly(StarPoints({cx, 210}, 48, 22), Hex("#ff5a8a")));
    Finish(*a);
    return a;
}

std::shared_ptr<Art> OptionsButtonArt() {
    auto a = ButtonDisc(Hex("#9aa5b1"));
    a->Add(Poly(StarPoints({200, 204}, 120, 92, 8), Hex("#eef2f5")));
    a->Add(Disc({200, 204}, 78, Hex("#eef2f5")));
    a->Add(Disc({200, 204}, 36, Hex("#9aa5b1")));
    Finish(*a);
    return a;
}

std::shared_ptr<Art> BackArrowArt(int style) {
    static const char* faces[3] = {"#ff5a5a", "#3a86ff", "#ffb703"};
    auto a = ButtonDisc(Hex(faces[(style % 3 + 3) % 3]));
    Color white = Hex("#ffffff");
    if (style == 2) {  // a house: home
        a->Add(Poly({{100, 200}, {200, 300}, {300, 200}}, white));
        a->Add(Box({.x = 130, .y = 110, .w = 140, .h = 100, .radius = 10}, white));
        a->Add(Box({.x = 180, .y = 110, .w = 40, .h = 60, .radius = 8}, Hex("#ffb703"), kNoLine));
    } else if (style == 1) {  // a round, curved arrow
        AddTubeArc(*a, {.center = {215, 190}, .radius = 80, .fromDeg = 200, .toDeg = 470}, white, 40);
        a->Add(Poly({{80, 210}, {160, 290}, {170, 180}}, white));
    } else {  // a plain arrow pointing left
        a->Add(
            Poly({{90, 204}, {190, 304}, {190, 244}, {310, 244}, {310, 164}, {190, 164}, {190, 104}}, white));
    }
    Finish(*a);
    return a;
}

std::shared_ptr<Art> CardBookArt() {
    static std::shared_ptr<Art> book;
    if (book) return book;
    auto a = std::make_shared<Art>();
    Color cover = Hex("#ff595e"), paper = Hex("#fff8e7"), shade = Hex("#f1e2c0");
    a->Add(Box({.x = 30, .y = 14, .w = 580, .h = 60, .radius = 26}, Darker(cover, 0.35f),
               kNoLine));  // thickness
    a->Add(Box({.x = 20, .y = 30, .w = 600, .h = 300, .radius = 34}, cover));
    // Two pages curving up from the spine, the left one mirrored from the right.
    ArtPath right;
    right.MoveTo({320, 66}).CubicTo({400, 40}, {520, 44}, {590, 70}).LineTo({590, 356});
    right.CubicTo({520, 330}, {400, 326}, {320, 350}).Close();
    ArtShape page = Blob(right, paper);
    a->Add(MirroredX(page, 320));
    a->Add(page);
    for (float side : {-1.0f, 1.0f}) {
        a->Add(Poly({{320, 66}, {320 + side * 40, 60}, {320 + side * 40, 344}, {320, 350}}, shade, kNoLine));
        for (int i = 0; i < 3; ++i) {
            float y = 130 + 40.0f * i;
            a->Add(Line({{320 + side * 150, y}, {320 + side * 240, y}}, Hex("#e2cfa4"), 10));
        }
    }
    a->Add(Line({{320, 66}, {320, 350}}, Ink(), kLine));
    a->Add(Poly(StarPoints({175, 270}, 42, 19), Hex("#ffd23f")));
    a->Add(Disc({465, 270}, 30, Hex("#7cd6ff")));
    AddSmile(*a, {465, 262}, 22);
    // A ribbon marking the page, hanging out at the bottom.
    a->Add(Poly({{300, 352}, {322, 352}, {324, 6}, {311, 20}, {298, 6}}, Hex("#ffd23f")));
    a->origin = {0, 0};
    a->size = {640, 400};
    a->pivot = {0.5f, 0.5f};
    book = a;
    return book;
}

namespace {

// The bunting across the top: a sagging string of coloured pennants.
void AddBunting(Art& a, float left, float right, float top) {
    const char* colours[] = {"#ff5a5f", "#ffd23f", "#3a86ff", "#5ccf5c", "#ff9f1c", "#8e6cff"};
    const int flags = 14;
    auto yAt = [&](float x) {
        float u = (x - left) / (right - left);
        return top - 70 * 4 * u * (1 - u);
    };
    std::vector<Vec2> string;
    for (int k = 0; k <= 28; ++k) {
        float x = left + (right - left) * static_cast<float>(k) / 28;
        string.push_back({x, yAt(x)});
    }
    a.Add(Line(string, Ink(), 5));
    const float step = (right - left) / flags;
    for (int i = 0; i < flags; ++i) {
        float x0 = left + step * (static_cast<float>(i) + 0.1f),
              x1 = left + step * (static_cast<float>(i) + 0.9f);
        float xm = (x0 + x1) / 2;
        a.Add(Poly({{x0, yAt(x0)}, {x1, yAt(x1)}, {xm, yAt(xm) - 62}}, Hex(colours[i % 6]), 4));
    }
}

// A vehicle standing on the ground line y at x (its middle), with two puffs of exhaust behind it.
void AddRider(Art& a, int vehicle, float x, float y, float scale) {
    const float left = x - kVehicleWidth * scale / 2;
    for (int i = 0; i < 2; ++i)
        a.Add(Disc({left - 14 - 34.0f * i, y + 30 + 12.0f * i}, 20 - 6.0f * i, Hex("#ffffffe0"), 3));
    AddArt(a, *VehicleArt(vehicle), {left, y - kVehicleGroundY * scale}, scale);
}

}  // namespace

std::shared_ptr<Art> SplashArt() {
    static std::shared_ptr<Art> splash;
    if (splash) return splash;
    auto a = std::make_shared<Art>();
    const float W = kSplashWidth, H = kSplashHeight;
    // Sky from a pale horizon to a deeper blue at the top.
    const int bands = 24;
    for (int i = 0; i < bands; ++i) {
        float y0 = 300 + (H - 300) * static_cast<float>(i) / bands;
        a->Add(Box({.x = 0, .y = y0, .w = W, .h = (H - 300) / bands + 4},
                   Mix(Hex("#fff3c4"), Hex("#6ec6ff"), static_cast<float>(i) / (bands - 1)), kNoLine));
    }
    a->Add(Box({.x = 0, .y = 0, .w = W, .h = 310}, Hex("#fff3c4"), kNoLine));
    // The rainbow standing behind the hills, arching over the parade.
    const char* colours[] = {"#ff5a5f", "#ff9f1c", "#ffd23f", "#5ccf5c", "#3a86ff", "#8e6cff"};
    for (int i = 0; i < 6; ++i)
        a->Add(Arc({.center = {W / 2, 330}, .radius = 520 - 34.0f * i, .fromDeg = 0, .toDeg = 180},
                   Hex(colours[i]), 36));
    AddArt(*a, *SunArt(), {330, 640}, 1.15f);
    AddArt(*a, *CloudArt(), {620, 700}, 0.8f);
    AddArt(*a, *CloudArt(), {1260, 760}, 0.7f);
    AddArt(*a, *CloudArt(), {1520, 560}, 0.55f);
    AddBunting(*a, 250, W - 250, 930);
    // Hills, then the road with its middle line, then the meadow in front.
    AddArt(*a, *HillsArt(), {0, 230}, W / 1600);
    // Flying over: the helicopter on the left, the plane on the right.
    AddArt(*a, *VehicleArt(9), {560, 500}, 0.62f);
    AddArt(*a, *VehicleArt(3), {1350, 620}, 0.7f);
    a->Add(Box({.x = 0, .y = 150, .w = W, .h = 130}, Hex("#b9a58c"), kNoLine));
    a->Add(Box({.x = 0, .y = 268, .w = W, .h = 12}, Hex("#8c7a66"), kNoLine));
    for (int i = 0; i < 12; ++i)
        a->Add(Box({.x = 40 + 160.0f * i, .y = 207, .w = 80, .h = 14, .radius = 7}, Hex("#fff8e7"), kNoLine));
    std::vector<Vec2> meadow{{W, 0}, {0, 0}};
    for (int k = 0; k <= 48; ++k) {
        float x = W * static_cast<float>(k) / 48;
        meadow.push_back({x, 156 + 10 * std::sin(x / 90)});
    }
    a->Add(Poly(meadow, Hex("#62c15a"), 0));
    const char* petals[] = {"#ff7aa2", "#ffd23f", "#ffffff", "#9d6bff"};
    for (int i = 0; i < 22; ++i) {
        float x = 40 + 88.0f * i + 24 * std::sin(static_cast<float>(i) * 2.3f);
        float y = 70 + 40 * std::sin(static_cast<float>(i) * 1.7f);
        a->Add(Disc({x, y}, 13, Hex(petals[i % 4]), 3));
        a->Add(Disc({x, y}, 5, Hex("#ff9f1c"), 0));
    }
    // The parade: fire truck, school bus, car and tractor driving along the road.
    const int riders[] = {8, 14, 7, 10};
    for (int i = 0; i < 4; ++i) AddRider(*a, riders[i], 465 + 330.0f * i, 215, 0.8f);
    a->origin = {0, 0};
    a->size = {W, H};
    a->pivot = {0.5f, 0.5f};
    splash = a;
    return splash;
}

}  // namespace content
