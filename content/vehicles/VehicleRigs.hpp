// The vehicle characters' rigs, built from their vector art (VehicleParts): a bone for the body and for
// every moving part, skins that recolour the body, and the four animations every character plays. The
// build writes them into the data folder as rigs/<Name>.json (content/tools/riggen); the game reads them
// from there as "Rigs/<Name>".
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/rig/rig_data.hpp"

namespace content {

// The animations of every vehicle rig: the looping rest and the three one-shot reactions to a tap.
inline const std::vector<std::string> kVehicleAnimations = {"idle", "action", "Action_Jump", "Action_Fart"};

// The skins of vehicle index, "default" (the art's own colours) first; empty outside the vehicle table.
std::vector<std::string> VehicleSkins(int index);
// The rig of vehicle index in the JSON form of docs/content.md ("Rigs"); null outside the vehicle table.
nlohmann::json VehicleRig(int index);
// Its resource path ("Rigs/Taxi") and its file below the data folder ("rigs/Taxi.json").
std::string VehicleRigPath(int index);
std::string VehicleRigFile(int index);

// The rig the game uses: the data folder's file, else (with a warning) one built from the art; nullptr only
// outside the vehicle table.
std::shared_ptr<const engine::RigData> LoadVehicleRig(int index);

}  // namespace content
