/*
 * Runs the lane in two states told apart by current_: negative while resting, otherwise the index
 * of the crossing rider. Each frame either counts the rest down or advances x_, which drives
 * position, glide and wheel roll, while the other motions follow the clock. Activation returns the
 * lane to resting but keeps last_.
 */
#include "game/menu/MenuParade.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/time/time.hpp"

namespace game {

using engine::Random;
using engine::Time;

void MenuParade::OnActivate() {
    for (Rider& r : riders)
        if (r.root) r.root->SetActive(false);
    wait_ = firstWait;
    current_ = -1;
}

void MenuParade::OnFrame() {
    float dt = static_cast<float>(Time::deltaTime());
    if (current_ < 0) {
        wait_ -= dt;
        // With no riders Start leaves current_ negative, so it is simply tried again next frame.
        if (wait_ <= 0) Start();
        return;
    }
    Rider& r = riders[static_cast<size_t>(current_)];
    if (!r.root) return;
    x_ += speed * dt;
    float t = static_cast<float>(Time::time());
    r.root->transform().SetLocalPosition({x_, glide * std::sin(x_ * 0.5f), 0});
    // The absolute sine keeps the body at or above its rest height, one hop about every 0.45
    // seconds (pi / 7).
    if (r.body) r.body->transform().SetLocalPosition({0, bounce * std::fabs(std::sin(t * 7)), 0});
    for (Part& p : r.parts) Move(p, t);
    if (x_ < toX) return;
    r.root->SetActive(false);
    current_ = -1;
    wait_ = Random::Range(minPause, maxPause);
}

void MenuParade::Move(Part& part, float t) const {
    if (!part.object) return;
    engine::Transform& tr = part.object->transform();
    switch (part.motion) {
        case PartMotion::Roll:
            // Tied to distance rather than time, so the wheels keep pace when speed changes.
            tr.SetLocalEulerAngles({0, 0, -x_ * 320});
            break;
        case PartMotion::SpinFlat:
            tr.SetLocalScale({std::cos(t * 16), 1, 1});
            break;
        case PartMotion::SpinUpright:
            tr.SetLocalScale({1, std::cos(t * 20), 1});
            break;
        case PartMotion::Swing:
            tr.SetLocalEulerAngles({0, 0, 10 * std::sin(t * 3)});
            break;
        case PartMotion::Blink:  // a blink every three seconds or so
            tr.SetLocalScale({1, std::fmod(t, 3.1f) < 0.12f ? 0.15f : 1.0f, 1});
            break;
        default:  // the rest belongs to the characters' tricks
            break;
    }
}

void MenuParade::Start() {
    if (riders.empty()) return;
    int pick = Random::Range(0, static_cast<int>(riders.size()));
    // A repeat moves on to the neighbour, wrapping round: with three riders, 2 becomes (2 + 1) % 3
    // = 0.
    if (pick == last_ && riders.size() > 1) pick = (pick + 1) % static_cast<int>(riders.size());
    current_ = last_ = pick;
    x_ = fromX;
    if (engine::GameObject* root = riders[static_cast<size_t>(pick)].root.get()) {
        root->transform().SetLocalPosition({x_, 0, 0});
        // Switched on only after being placed, so it does not appear where its last crossing
        // ended.
        root->SetActive(true);
    }
}

}  // namespace game
