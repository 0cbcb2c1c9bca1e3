// The sixteen vehicles as vector art: side view facing right, flat bold shapes with ink outlines and a
// friendly face. Every vehicle shares one box (kVehicleBox: 0..400 x 0..260 art units, ground line at
// y = 20, pivot at the centre), so vehicles line up on cards, in scenes and under the curtain. A vehicle
// also comes apart into a body and moving parts (wheels, rotors, an arm) placed by their centres, so
// scenes can bounce the body and turn the wheels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/tables/Vehicles.hpp"
#include "engine/art/art.hpp"
#include "game/vehicles/PartMotion.hpp"

namespace content {

// The common box of every vehicle picture, in art units, and where its wheels stand.
inline constexpr float kVehicleWidth = 400, kVehicleHeight = 260, kVehicleGroundY = 20;
// The pivot of the whole picture and of its body: the box's centre.
inline constexpr engine::Vec2 kVehiclePivot{kVehicleWidth / 2, kVehicleHeight / 2};

// The whole vehicle, parts in their resting places. Shared and cached: copy it before changing it. An index
// outside the vehicle table gives a warning and the placeholder.
std::shared_ptr<engine::Art> VehicleArt(int index);
std::shared_ptr<engine::Art> VehicleArt(const std::string& name);

// How a scene would move a part.
using game::PartMotion;

struct VehiclePart {
    std::string name;  // "body", "eye", "wheel_back", "wheel_front", "wheel_2".., "rotor", "arm", ...
    std::shared_ptr<engine::Art> art;
    // Further looks of the part about the same pivot: shown in turn after art (Churn), or worn by the rig's
    // colour variants in order (a Fixed part).
    std::vector<std::shared_ptr<engine::Art>> frames;
    // Where the part's pivot sits in the common box, and the same point from the picture's pivot (the local
    // position of the part under an object that shows the vehicle, in art units).
    engine::Vec2 centre;
    engine::Vec2 offset;
    PartMotion motion = PartMotion::Fixed;
};

// Every part, body first, in drawing order; drawing them all at their offsets gives VehicleArt(index). The
// body keeps the common box and pivot; the other parts are centred on their pivots. Empty outside the vehicle
// table.
const std::vector<VehiclePart>& VehicleParts(int index);
// One part by name; nullptr (no warning) when the vehicle has no such part.
const VehiclePart* FindVehiclePart(int index, const std::string& part);
// The art of one part; the placeholder with a warning when the vehicle has no such part.
std::shared_ptr<engine::Art> VehiclePartArt(int index, const std::string& part);

// A generic wheel of the given radius centred on its pivot, for scenes that add wheels of their own.
std::shared_ptr<engine::Art> WheelArt(float radius = 38);

}  // namespace content
