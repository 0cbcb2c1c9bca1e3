// Types shared across the game's subsystems.
#pragma once

namespace game {

// Vehicle index 0 to 15 in the fixed order of the vehicle table.
constexpr int kVehicleCount = 16;

}  // namespace game
