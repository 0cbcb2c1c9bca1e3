// The vehicle characters as templates ("Animals/<Name>", rigged game::Animal characters; again under
// "Animals/<scene>/" and, for those that hide anywhere, "Animals/all/") and the vehicle table the
// controller holds.
#pragma once

#include <string>
#include <vector>

#include "game/flow/CardInfo.hpp"

namespace content {

void RegisterVehicleTemplates();
// The template path of vehicle index ("Animals/Taxi"), and of its second look ("Animals/Second/Taxi"), which
// the vehicles with two colour variants have.
std::string VehicleTemplatePath(int index);
std::string SecondVehicleTemplatePath(int index);
bool HasSecondLook(int index);
// The play scene of vehicle index (its template's gameRelated): the hide-and-seek scene of its row.
std::string PlaySceneName(int index);
// The registered name of a hide-and-seek scene ("Farm" -> "Play_Farm").
std::string HideSeekSceneName(const std::string& scene);
// The controller's table: an entry per vehicle of the vehicle table, listed out of order (the controller
// puts them in the order of VehicleNames()).
std::vector<game::CardInfo> VehicleTable();
// The vehicle names in their fixed order.
std::vector<std::string> VehicleNames();

}  // namespace content
