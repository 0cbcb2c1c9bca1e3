// The vehicle table: every vehicle of the game, one row each (Vehicles.def), in the game's fixed order.
// Everything else reads it: the art, the templates and play scenes, the game controller's table, the sound
// generator, the build's voice steps and the tests. Adding a vehicle is one row here plus its drawing,
// its texts and nothing else (docs/architecture.md).
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace content {

// How the sound generator voices a vehicle's horn, engine and toot.
enum class VehicleVoice { Car, Truck, Emergency, Motorcycle, Plane, Helicopter, Train };

// A colour variant of a vehicle's rig: its paint turned round the colour wheel by hue degrees and its
// brightness multiplied by value (outlines, whites, greys, glass and see-through shapes keep theirs).
struct VehicleSkin {
    const char* name = nullptr;  // nullptr: no variant
    float hue = 0;
    float value = 1;
};

struct VehicleRow {
    const char* name = "";
    const char* sky = "#dddddd";  // the card's sky colour
    VehicleVoice voice = VehicleVoice::Car;
    double hornHz = 440;         // the horn's lower note
    double engineHz = 160;       // the engine's idle pitch (above ~80 Hz: phone speakers drop what is lower)
    int size = 3;                // size class 0 ... 5
    const char* scene = "Town";  // its hide-and-seek scene (content/hideseek/HideSeekScenes.cpp)
    bool anywhere = false;       // it also hides in the other scenes
    VehicleSkin skins[2] = {};
};

#define VEHICLE(vehicleName, ...) VehicleRow{.name = #vehicleName, __VA_ARGS__},
inline constexpr VehicleRow kVehicles[] = {
#include "content/tables/Vehicles.def"
};
#undef VEHICLE

inline constexpr int kVehicleCount = static_cast<int>(std::size(kVehicles));

// The vehicle's name in the fixed order ("Taxi" ... "Train"); "" outside the table.
constexpr const char* VehicleName(int index) {
    return index >= 0 && index < kVehicleCount ? kVehicles[index].name : "";
}
// The index of a vehicle name; -1 when there is no such vehicle.
constexpr int VehicleIndex(std::string_view name) {
    for (int i = 0; i < kVehicleCount; ++i)
        if (name == kVehicles[i].name) return i;
    return -1;
}

}  // namespace content
