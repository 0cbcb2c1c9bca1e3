/*
 * Counts down each frame and spawns one particle at this object's position when the time is up.
 */
#include "game/scenery/BubbleBlower.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/scenery/MyParticleSystem.hpp"

namespace game {

void BubbleBlower::OnFrame() {
    auto* system = gameObject().GetComponent<MyParticleSystem>();
    if (!system) return;
    wait_ -= static_cast<float>(engine::Time::deltaTime());
    if (wait_ > 0) return;
    // The floor caps the rate at 20 bubbles a second, even for a period of zero.
    wait_ = std::max(system->spawnPeriod, 0.05f);
    system->SpawnParticle(transform().position());
}

}  // namespace game
