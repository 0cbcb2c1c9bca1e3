// The vehicle characters as templates ("Animals/<Name>") and the vehicle table the controller holds.
#pragma once

#include <string>
#include <vector>

#include "game/flow/CardInfo.hpp"

namespace content {

void RegisterVehicleTemplates();
// The template path of vehicle index ("Animals/Taxi").
std::string VehicleTemplatePath(int index);
// The play scene of vehicle index (its template's gameRelated).
std::string PlaySceneName(int index);
// The 16 entries in a shuffled order (the controller puts them in their fixed order).
std::vector<game::CardInfo> VehicleTable();

}  // namespace content
