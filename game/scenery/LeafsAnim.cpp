/*
 * Sways a leaf cluster: one sine clock drives both the width and the turn, while the wind strength
 * slides towards a gust target that is redrawn at random moments.
 */
#include "game/scenery/LeafsAnim.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/scene/transform.hpp"
#include "engine/time/time.hpp"

namespace game {

void LeafsAnim::OnCreate() {
    tmpWindPower = windPower;
    nextWindPower = windPower;
    fixAngle = transform().eulerAngles();
    // A random starting phase keeps neighbouring clusters from swaying in step.
    time = engine::Random::Range(0.0f, 360.0f);
    tmpScale = transform().localScale();
}

void LeafsAnim::OnFrame() {
    time += static_cast<float>(engine::Time::deltaTime());
    float s = std::sin(time);
    transform().SetLocalScale({tmpScale.x + s * tmpScale.x * scalePower, tmpScale.y, tmpScale.z});
    // Gusts are drawn around the starting strength, not the current one, so repeated draws cannot
    // run away.
    if (engine::Random::Range(0, 50) == 0)
        nextWindPower = engine::Random::Range(0.2f * tmpWindPower, 1.5f * tmpWindPower);
    rotation += windPower * s * windDirection;
    windPower += (nextWindPower - windPower) * 0.05f;
    float z = std::clamp(fixAngle.z + rotation, fixAngle.z - kMaxTurn, fixAngle.z + kMaxTurn);
    transform().SetRotation(engine::Quat::AngleAxis(z, {0, 0, 1}));
}

}  // namespace game
