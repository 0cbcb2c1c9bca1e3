/*
 * Drives the wheels and the car from the clock, while Tap alone changes the count and what shows
 * it.
 */
#include "game/showcase/ShowcaseDirector.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace game {

void ShowcaseDirector::Tap() {
    // Cycles through 0 to 8: from 5 a tap gives 6 and a fill of 0.75, and from 8 it returns to 0.
    count = (count + 1) % (kSteps + 1);
    if (fill) fill->fillAmount = static_cast<float>(count) / kSteps;
    if (counter) counter->text = std::to_string(count);
    engine::Log::Info("showcase: tap " + std::to_string(count));
}

void ShowcaseDirector::OnCreate() {
    // The resting height is taken once, so the bob swings around it rather than adding up.
    baseY_ = car ? car->transform().localPosition().y : 0;
}

void ShowcaseDirector::OnFrame() {
    float t = static_cast<float>(engine::Time::time());
    for (auto& w : wheels)
        if (w) w->transform().SetLocalEulerAngles({0, 0, -t * 240.0f});
    if (car) {
        engine::Vec3 p = car->transform().localPosition();
        car->transform().SetLocalPosition({p.x, baseY_ + 0.04f * std::sin(t * 9.0f), p.z});
    }
}

}  // namespace game
