// Each vehicle's own trick, its "action" animation: one function per row of the vehicle table, named
// exactly as the vehicle (VehicleAnimations.cpp finds them by the table's names, so a vehicle without its
// trick does not compile). Each gives the whole animation but the blink and the emergency lamps, which every
// action shares. Internal to content/vehicles.
#pragma once

#include "content/vehicles/RigJson.hpp"

namespace content::rigjson::tricks {

// Road vehicles.
Anim Taxi(const RigInfo& rig);
Anim Jeep(const RigInfo& rig);
Anim Ambulance(const RigInfo& rig);
Anim Car(const RigInfo& rig);
Anim Police_Car(const RigInfo& rig);
Anim Motorcycle(const RigInfo& rig);
Anim School_Bus(const RigInfo& rig);
// Working vehicles.
Anim Trash_Truck(const RigInfo& rig);
Anim Concrete_Mixer(const RigInfo& rig);
Anim Road_Roller(const RigInfo& rig);
Anim Fire_Truck(const RigInfo& rig);
Anim Tractor(const RigInfo& rig);
Anim Excavator(const RigInfo& rig);
// Air and rail.
Anim Plane(const RigInfo& rig);
Anim Helicopter(const RigInfo& rig);
Anim Train(const RigInfo& rig);

}  // namespace content::rigjson::tricks
