/*
 * Adds half a sine wave to the height stored at creation: with the defaults, 0.8 s in the air
 * peaking at 0.4 s, then 1.4 s at rest.
 */
#include "game/testscenes/HopNowAndThen.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

void HopNowAndThen::OnCreate() {
    base_ = transform().localPosition();
}

void HopNowAndThen::OnFrame() {
    float t = std::fmod(static_cast<float>(engine::Time::time()), period);
    float k = t < length ? std::sin(t / length * engine::kPi) : 0;
    transform().SetLocalPosition(base_ + engine::Vec3{0, height * k, 0});
}

}  // namespace game
