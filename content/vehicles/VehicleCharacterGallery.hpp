// The showcase of the vehicle characters: "VehicleCharacters" shows the sixteen characters (made from their
// templates, each in a random skin) playing their animations together, two and a half seconds each: "idle"
// from the start, then "action" from 0.5 s, "Action_Jump" from 3 s, "Action_Fart" from 5.5 s, "idle" from
// 8 s, and round again. "VehicleSkins" shows every vehicle in each of its skins, idling.
#pragma once

namespace content {

void RegisterVehicleCharacterGallery();

}  // namespace content
