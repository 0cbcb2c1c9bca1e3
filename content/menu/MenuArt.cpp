/*
 * Draws the menu's round buttons and the open card book as layered vector shapes, with y pointing
 * up and later shapes covering earlier ones. A button starts as a coloured disc, gets its symbol
 * on top and is closed by a common 400-unit box with a centred pivot. Tilted cards come from one
 * helper that turns a rounded rectangle's points. The book has a box of its own and is kept after
 * the first call.
 */
#include "content/menu/MenuArt.hpp"

#include <cmath>

#include "content/art/ArtKit.hpp"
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

// ButtonDisc leaves the box unset, so each button builder ends with this call.
void Finish(Art& a) {
    a.origin = {0, 0};
    a.size = {400, 400};
    a.pivot = {0.5f, 0.5f};
}

// A card of the picture: its centre, its size and its turn about the centre.
struct TiltedCard {
    Vec2 centre{0, 0};
    float w = 0, h = 0;
    // Positive turns counter-clockwise, so the card's top leans left.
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
        // A plain rotation about the centre. For a 190 high card at 14 degrees, the middle of the
        // top edge, d = (0, 95), moves to about (-23, 92).
        p = {c.x + d.x * ca - d.y * sa, c.y + d.x * sa + d.y * ca};
    }
    return pts;
}

}  // namespace

// Three cards fanned from back to front, the left one leaning left and the right one leaning
// right.
std::shared_ptr<Art> CardsButtonArt() {
    auto a = ButtonDisc(Hex("#ff8a3d"));
    a->Add(Poly(CardPoints({.centre = {170, 210}, .w = 150, .h = 190, .angleDeg = 14}), Hex("#7cd6ff")));
    a->Add(Poly(CardPoints({.centre = {200, 206}, .w = 150, .h = 190, .angleDeg = 0}), Hex("#ffe66d")));
    a->Add(Poly(CardPoints({.centre = {232, 200}, .w = 150, .h = 190, .angleDeg = -12}), Hex("#ffffff")));
    // Added last so that it lies on the white front card; it stays upright while the card is
    // tilted.
    AddArt(*a, *VehicleArt(7), {232 - 80, 196 - 52}, 0.4f);
    Finish(*a);
    return a;
}

std::shared_ptr<Art> JigsawButtonArt() {
    auto a = ButtonDisc(Hex("#8e6cff"));
    // A square piece with a knob on top and on the right, and a socket on the left.
    ArtPath p;
    // The piece's bottom-left corner, its side and the base measure for how far knobs and socket
    // reach.
    const float x = 110, y = 110, s = 170, k = 34;
    p.MoveTo({x, y}).LineTo({x + s, y}).LineTo({x + s, y + s * 0.35f});
    // Both control points lie 1.6 k = 54.4 out, and such a curve reaches three quarters of that,
    // about 41 units past the edge. They also lie beyond the ends of the mouth (0.2 and 0.8
    // against 0.35 and 0.65), which makes the head wider than its neck.
    p.CubicTo({x + s + k * 1.6f, y + s * 0.2f}, {x + s + k * 1.6f, y + s * 0.8f}, {x + s, y + s * 0.65f});
    p.LineTo({x + s, y + s}).LineTo({x + s * 0.65f, y + s});
    p.CubicTo({x + s * 0.8f, y + s + k * 1.6f}, {x + s * 0.2f, y + s + k * 1.6f}, {x + s * 0.35f, y + s});
    p.LineTo({x, y + s}).LineTo({x, y + s * 0.65f});
    // The outline runs down this side, so the fractions fall from 0.65 to 0.35; the controls lie
    // inside the piece, which turns the knob into a socket.
    p.CubicTo({x + k * 1.4f, y + s * 0.8f}, {x + k * 1.4f, y + s * 0.2f}, {x, y + s * 0.35f});
    p.Close();
    a->Add(Blob(p, Hex("#ffd93b")));
    AddArt(*a, *VehicleArt(8), {x + 8, y + 30}, 0.38f);
    Finish(*a);
    return a;
}

std::shared_ptr<Art> FindSameButtonArt() {
    auto a = ButtonDisc(Hex("#2ec4b6"));
    // The two cards mirror each other about x = 200 in place and tilt, and carry identical stars.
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
    // Painted in the button's own face colour, so the gear seems to have a hole; change both
    // colours together.
    a->Add(Disc({200, 204}, 36, Hex("#9aa5b1")));
    Finish(*a);
    return a;
}

std::shared_ptr<Art> BackArrowArt(int style) {
    static const char* faces[3] = {"#ff5a5a", "#3a86ff", "#ffb703"};
    // The double remainder keeps the index within 0 to 2 for negative styles too: -1 becomes 2.
    auto a = ButtonDisc(Hex(faces[(style % 3 + 3) % 3]));
    Color white = Hex("#ffffff");
    if (style == 2) {  // a house: home
        a->Add(Poly({{100, 200}, {200, 300}, {300, 200}}, white));
        a->Add(Box({.x = 130, .y = 110, .w = 140, .h = 100, .radius = 10}, white));
        // The door has the face's colour and no outline, so it looks cut out of the house.
        a->Add(Box({.x = 180, .y = 110, .w = 40, .h = 60, .radius = 8}, Hex("#ffb703"), kNoLine));
    } else if (style == 1) {  // a round, curved arrow
        // The end angle runs past 360 to give a 270 degree sweep, from 200 round to 110; the head
        // below fills the gap between them.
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
    // The finished book is handed out again, so callers share one object and must not alter it for
    // themselves.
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
    // 320 is the spine's x, so the outer edge at 590 mirrors to 50.
    a->Add(MirroredX(page, 320));
    a->Add(page);
    for (float side : {-1.0f, 1.0f}) {
        // Shaded strips 40 units wide on both sides of the spine, laid over the pages to suggest
        // the fold.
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

}  // namespace content
