/*
 * A tap starts hop_, which is both the running flag and the elapsed time; OnFrame advances it to
 * 0.45 s and then sets it back to zero.
 */
#include "game/testscenes/TapTestCar.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

void TapTestCar::OnTap() {
    ++taps;
    engine::Log::Info("TapTest: the car hops (tap " + std::to_string(taps) + ")");
    if (engine::AudioSource* v = voice.get()) v->Play();
    // Just above zero, because OnFrame takes zero as no hop; a tap in mid-hop starts the hop over.
    hop_ = 0.0001;
}

void TapTestCar::OnCreate() {
    baseY_ = transform().localPosition().y;
}

void TapTestCar::OnFrame() {
    if (hop_ <= 0) return;
    hop_ += engine::Time::deltaTime();
    const double length = 0.45;
    // Once the time is up k is exactly 0, so the last frame writes the rest height and unit scale
    // before hop_ is cleared.
    double k = hop_ >= length ? 0 : std::sin(hop_ / length * engine::kPi);
    transform().SetLocalPosition({0, baseY_ + static_cast<float>(0.6 * k), 0});
    transform().SetLocalScale({static_cast<float>(1 - 0.08 * k), static_cast<float>(1 + 0.1 * k), 1});
    if (hop_ >= length) hop_ = 0;
}

}  // namespace game
