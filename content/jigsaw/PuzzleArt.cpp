/*
 * Composes the jigsaw screen's pictures as vector shapes, painted in the order they are added, so
 * later shapes cover earlier ones. The buttons start from a shared round base, get a white sign on
 * top and then a 400-unit box; the bubble, droplet and sparkle are drawn straight into smaller
 * square boxes. The bubble is built once and shared, while the others are built anew at each call.
 */
#include "content/jigsaw/PuzzleArt.hpp"

#include "content/art/ArtKit.hpp"

namespace content {

using namespace artkit;
using engine::Art;

namespace {

// Leaves the art's box unset, so a builder using it must also call Box400.
std::shared_ptr<Art> RoundButton(Color face) {
    auto a = std::make_shared<Art>();
    a->Add(Disc({200, 192}, 190, Darker(face, 0.35f), 0));
    a->Add(Disc({200, 204}, 186, face));
    a->Add(Oval({160, 290}, 90, 40, Lighter(face, 0.45f), 0));
    return a;
}

void Box400(Art& a) {
    a.origin = {0, 0};
    a.size = {400, 400};
    a.pivot = {0.5f, 0.5f};
}

void BoxOf(Art& a, float size) {
    a.origin = {0, 0};
    a.size = {size, size};
    a.pivot = {0.5f, 0.5f};
}

}  // namespace

std::shared_ptr<Art> JigsawArrowArt(int direction) {
    auto a = RoundButton(Hex(direction < 0 ? "#3a86ff" : "#ff8a3d"));
    const float s = direction < 0 ? -1.0f : 1.0f;
    // Mirrors about the button's middle, x = 200: for the left arrow the tip at 318 lands on 82
    // and the shaft's end at 90 on 310.
    auto x = [s](float v) { return 200 + s * (v - 200); };
    // A fat arrow: its shaft and its head, pointing the way the cards go.
    a->Add(Poly({{x(90), 164},
                 {x(210), 164},
                 {x(210), 104},
                 {x(318), 204},
                 {x(210), 304},
                 {x(210), 244},
                 {x(90), 244}},
                Hex("#ffffff")));
    Box400(*a);
    return a;
}

std::shared_ptr<Art> JigsawPlayArt() {
    auto a = RoundButton(Hex("#2ec45a"));
    a->Add(Poly({{150, 100}, {320, 204}, {150, 308}}, Hex("#ffffff")));
    Box400(*a);
    return a;
}

std::shared_ptr<Art> JigsawBubbleArt() {
    static std::shared_ptr<Art> bubble;
    // Callers share this one object, so a change made through one pointer shows in every bubble.
    if (bubble) return bubble;
    auto a = std::make_shared<Art>();
    // A clear film with a rainbow sheen at its rim, a bright window highlight and a small glint.
    a->Add(Disc({100, 100}, 92, Hex("#bfe9ff55"), 0));
    a->Add(Arc({.center = {100, 100}, .radius = 86, .fromDeg = 200, .toDeg = 340}, Hex("#ff9ff3aa"), 10));
    a->Add(Arc({.center = {100, 100}, .radius = 86, .fromDeg = 20, .toDeg = 160}, Hex("#8ff7c8aa"), 10));
    a->Add(Arc({.center = {100, 100}, .radius = 92, .fromDeg = 0, .toDeg = 360}, Hex("#ffffffcc"), 5));
    a->Add(Oval({66, 136}, 26, 16, Hex("#ffffffee"), 0));
    a->Add(Disc({136, 62}, 9, Hex("#ffffffcc"), 0));
    BoxOf(*a, 200);
    bubble = a;
    return bubble;
}

std::shared_ptr<Art> JigsawDropletArt() {
    auto a = std::make_shared<Art>();
    a->Add(Disc({50, 50}, 40, Hex("#9fe3ffdd"), 0));
    a->Add(Disc({38, 62}, 12, Hex("#ffffffee"), 0));
    BoxOf(*a, 100);
    return a;
}

std::shared_ptr<Art> JigsawSparkleArt() {
    auto a = std::make_shared<Art>();
    // Four long points: the outer radius of 48 stays just inside the 100-unit box.
    a->Add(Poly(StarPoints({50, 50}, 48, 18, 4), Hex("#fff3a3"), kNoLine));
    a->Add(Disc({50, 50}, 12, Hex("#ffffff"), 0));
    BoxOf(*a, 100);
    return a;
}

}  // namespace content
