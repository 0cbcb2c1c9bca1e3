// The pool the bubble systems take their particles from.
#pragma once

#include "game/core/Pools.hpp"
#include "game/scenery/Particle.hpp"

namespace game {

class ParticlesPool : public PoolObject<Particle> {
    ENGINE_COMPONENT(ParticlesPool)
};

}  // namespace game
