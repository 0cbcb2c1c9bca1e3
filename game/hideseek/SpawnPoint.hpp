// One place of a hide-and-seek scene where a plate may stand: its offset from the generator along x and
// along the depth axis z.
#pragma once

#include <string>

#include "engine/core/math.hpp"

namespace game {

struct SpawnPoint {
    std::string name = "SpawnPoint";
    engine::Vec2 position;  // x: along x; y: along z (depth)
    bool isMainAnimal = true;
};

}  // namespace game
