// The drawings behind VehicleArt: one function per vehicle fills a design (body shapes in the common box,
// moving parts drawn about their own pivots and placed by centre). Internal to content/art.
#pragma once

#include <string>
#include <vector>

#include "content/art/ArtKit.hpp"
#include "content/art/VehicleArt.hpp"

namespace content::designs {

struct PartDesign {
    std::string name;
    engine::Art art;
    engine::Vec2 centre;
    PartMotion motion = PartMotion::Fixed;
    std::vector<engine::Art> frames;
};

// The usual face of a front: a headlight eye, a smile and a cheek.
struct Face {
    engine::Vec2 eye{0, 0};
    float eyeRadius = 0;  // the cheek's size follows it
    engine::Vec2 smile{0, 0};
    float smileWidth = 0;
    engine::Vec2 cheek{0, 0};
};

struct Design {
    engine::Art body;
    std::vector<PartDesign> parts;

    // A wheel part of radius r standing at centre.
    void Wheel(const std::string& name, engine::Vec2 centre, float r, engine::Color hub, int lugs = 0);
    // An empty part to draw into; its shapes are about (0, 0), which lands on centre.
    engine::Art& Part(const std::string& name, engine::Vec2 centre, PartMotion motion);
    // The usual face of a front: a smile and a cheek on the body, and the headlight eye as the part
    // "eye" (so that it can blink).
    void AddFace(const Face& face);
    // The glow of a beacon lamp centred on its lamp (a Flash part: only the animations show it).
    void Beacon(const std::string& name, engine::Vec2 centre, engine::Color light);
};

// The height of a wheel's centre when its tyre (outline included) stands on the ground line.
inline float WheelY(float r) {
    return kVehicleGroundY + r + artkit::kLine / 2;
}

// Shared pieces: a window with a shine.
void AddWindow(engine::Art& art, std::vector<engine::Vec2> poly);
engine::Color WindowBlue();
engine::Color Chrome();

// One drawing per row of the vehicle table, named exactly as the vehicle (VehicleArt.cpp finds them by the
// table's names, so a vehicle without its drawing does not compile).
// Road vehicles (VehiclesRoad.cpp).
Design Taxi();
Design Jeep();
Design Ambulance();
Design Car();
Design Police_Car();
Design Motorcycle();
Design School_Bus();
// Working vehicles (VehiclesWork.cpp).
Design Trash_Truck();
Design Concrete_Mixer();
Design Road_Roller();
Design Fire_Truck();
Design Tractor();
Design Excavator();
// Air and rail (VehiclesAirRail.cpp).
Design Plane();
Design Helicopter();
Design Train();

}  // namespace content::designs
