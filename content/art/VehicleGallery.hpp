// The showcase scenes of the game's pictures: "VehicleGallery" (the sixteen vehicles built from their parts,
// wheels turning, with their names, beside the curtain panels, sun, cloud, logo badge and hills) and
// "VehicleCardGallery" (the sixteen card textures as the software drawing makes them).
#pragma once

namespace content {

void RegisterVehicleGallery();

}  // namespace content
