#include "content/vehicles/VehicleTricks.hpp"

#include "content/vehicles/RigMoves.hpp"

namespace content::rigjson::tricks {

namespace {

constexpr float kTrickLength = 1.6f, kFlightLength = 2.0f;

// A bouncy dash forward and back: lean back, dash with the wheels spinning, stop with a nod.
void Dash(Anim& a, const RigInfo& rig, float from, float distance) {
    const float to = from + 1.1f;
    a.Move("move", {{0, 0, 0}, {from, 0, 0}, {from + 0.55f, distance, 0}, {to, 0, 0}, {kTrickLength, 0, 0}});
    a.Rotate("tilt", {{0, 0},
                      {from, 0},
                      {from + 0.15f, 5},
                      {from + 0.55f, 0},
                      {from + 0.7f, -3},
                      {to, 0},
                      {kTrickLength, 0}});
    RollWheels(a, rig, from, to, -720);
}

// Two quick squashes, as when the horn is pressed: beep beep.
std::vector<std::array<float, 3>> Beeps(float from) {
    return {{0, 1, 1},
            {from, 1, 1},
            {from + 0.08f, 1.1f, 0.9f},
            {from + 0.18f, 1, 1},
            {from + 0.3f, 1.1f, 0.9f},
            {from + 0.42f, 1, 1}};
}

// A bounce back and forth of the body as an emergency vehicle dashes with its lamps going.
Anim EmergencyDash(const RigInfo& rig) {
    const float L = kTrickLength;
    Anim a(L);
    a.Move("move", {{0, 0, 0}, {0.6f, 0.6f, 0}, {1.3f, 0, 0}, {L, 0, 0}});
    a.Rotate("tilt", {{0, 0}, {0.2f, 5}, {0.6f, 0}, {0.8f, -3}, {1.3f, 0}, {L, 0}});
    a.Scale("body", {{0, 1, 1}, {0.3f, 0.95f, 1.05f}, {0.6f, 1, 1}, {1.3f, 1.06f, 0.94f}, {L, 1, 1}});
    RollWheels(a, rig, 0, 1.3f, -360);
    return a;
}

}  // namespace

Anim Taxi(const RigInfo& rig) {
    // Its roof sign lights up and blinks while it honks twice, then it dashes off and back.
    const float L = kTrickLength;
    Anim a(L);
    const std::vector<std::array<float, 3>> sign{
        {0, 1, 1}, {0.12f, 1.3f, 1.3f}, {0.24f, 1.15f, 1.15f}, {1.2f, 1.15f, 1.15f}, {1.4f, 1, 1}, {L, 1, 1}};
    a.Scale("roof_sign", sign);
    a.Scale("sign_glow", sign);
    FlashPart(a, "sign_glow", 0.05f, 1.4f, 0.14f);
    std::vector<std::array<float, 3>> body = Beeps(0.05f);
    body.push_back({L, 1, 1});
    a.Scale("body", body);
    Dash(a, rig, 0.5f, 0.7f);
    return a;
}

Anim Jeep(const RigInfo& rig) {
    // Off-road: it rolls over a bump, front wheels up first, then the back bounces off the ground, and it
    // lands with a squash and rolls back.
    const float L = kTrickLength;
    Anim a(L);
    a.Move("move", {{0, 0, 0},
                    {0.3f, 0.35f, 0},
                    {0.55f, 0.6f, 0.12f},
                    {0.75f, 0.8f, 0.42f},
                    {0.92f, 0.95f, 0},
                    {1.05f, 1.0f, 0.08f},
                    {1.15f, 1.0f, 0},
                    {L, 0, 0}});
    a.Rotate("tilt", {{0, 0}, {0.3f, 0}, {0.48f, 14}, {0.62f, 4}, {0.75f, -9}, {0.92f, 0}, {L, 0}});
    a.Scale(
        "body",
        {{0, 1, 1}, {0.9f, 1, 1}, {0.98f, 1.14f, 0.84f}, {1.12f, 0.96f, 1.05f}, {1.25f, 1, 1}, {L, 1, 1}});
    RollWheels(a, rig, 0, L, -720);
    return a;
}

Anim Ambulance(const RigInfo& rig) {
    return EmergencyDash(rig);
}

Anim Car(const RigInfo& /*rig*/) {
    // Beep beep, then a happy wiggle from side to side.
    const float L = kTrickLength;
    Anim a(L);
    std::vector<std::array<float, 3>> body = Beeps(0.05f);
    body.push_back({L, 1, 1});
    a.Scale("body", body);
    std::vector<std::array<float, 2>> wiggle{{0, 0}, {0.5f, 0}};
    std::vector<std::array<float, 3>> sway{{0, 0, 0}, {0.5f, 0, 0}};
    for (int i = 0; i < 8; ++i) {
        float t = 0.5f + 0.1f * static_cast<float>(i + 1), side = i % 2 == 0 ? 1.0f : -1.0f;
        wiggle.push_back({t, 9 * side});
        sway.push_back({t, -0.06f * side, 0.05f});
    }
    wiggle.push_back({1.45f, 0});
    wiggle.push_back({L, 0});
    sway.push_back({1.45f, 0, 0});
    sway.push_back({L, 0, 0});
    a.Rotate("move", wiggle, "linear");
    a.Move("move", sway, "linear");
    Puff(a, "puff", 0.5f, 0.8f, 1.0f);
    return a;
}

Anim Police_Car(const RigInfo& rig) {
    return EmergencyDash(rig);
}

Anim Motorcycle(const RigInfo& rig) {
    // A big wheelie: the front wheel up high, spinning, while it rides forward and back on the back wheel.
    const float L = kTrickLength;
    Anim a(L);
    Wheelie(a, 32, L);
    a.Move("move", {{0, 0, 0}, {0.35f, 0.15f, 0}, {0.8f, 0.6f, 0}, {L - 0.35f, 0, 0}, {L, 0, 0}});
    RollWheels(a, rig, 0, L - 0.3f, -1080);
    Drift(a, rig, L, 2, 1.5f);
    Puff(a, "puff", 0.1f, 0.8f, 1.0f);
    return a;
}

Anim School_Bus(const RigInfo& /*rig*/) {
    // The door folds open, the stop sign pops out, big and bright, and the bus bounces happily; then the
    // door closes.
    const float L = kTrickLength;
    Anim a(L);
    a.Scale("door", {{0, 1, 1}, {0.1f, 1, 1}, {0.35f, 0.12f, 1}, {1.2f, 0.12f, 1}, {1.45f, 1, 1}, {L, 1, 1}});
    a.Scale(
        "stop_sign",
        {{0, 1, 1}, {0.3f, 2.1f, 2.1f}, {0.45f, 1.8f, 1.8f}, {1.2f, 1.9f, 1.9f}, {1.45f, 1, 1}, {L, 1, 1}});
    a.Move(
        "move",
        {{0, 0, 0}, {0.5f, 0, 0}, {0.7f, 0, 0.25f}, {0.9f, 0, 0}, {1.1f, 0, 0.2f}, {1.3f, 0, 0}, {L, 0, 0}});
    return a;
}

Anim Trash_Truck(const RigInfo& /*rig*/) {
    // The lifter swings the bin up over the hopper, shakes it empty and brings it back.
    const float L = kTrickLength;
    Anim a(L);
    a.Rotate("bin_lifter",
             {{0, 0}, {0.6f, -165}, {0.75f, -150}, {0.9f, -165}, {1.05f, -150}, {1.5f, 0}, {L, 0}});
    a.Scale("body", {{0, 1, 1}, {0.75f, 1.02f, 0.97f}, {0.9f, 1, 1}, {1.05f, 1.02f, 0.97f}, {L, 1, 1}});
    return a;
}

Anim Concrete_Mixer(const RigInfo& rig) {
    // The drum churns round fast, its stripes sweeping along it, and the whole truck rumbles.
    const float L = kTrickLength;
    Anim a(L);
    Churn(a, rig, "drum", L, 0.07f);
    a.Rotate("drum", {{0, 0}, {0.2f, 3}, {0.5f, -2}, {0.8f, 3}, {1.1f, -2}, {1.4f, 2}, {L, 0}});
    std::vector<std::array<float, 3>> rumble;
    for (int i = 0; i <= 16; ++i)
        rumble.push_back({L * static_cast<float>(i) / 16, 0, i % 2 == 0 ? 0.0f : 0.03f});
    a.Move("hull", rumble, "linear");
    a.Scale("body", {{0, 1, 1}, {0.3f, 1.03f, 0.96f}, {1.3f, 1.03f, 0.96f}, {L, 1, 1}});
    return a;
}

Anim Road_Roller(const RigInfo& rig) {
    // It rolls forward and back, the big drum turning with it, and puffs.
    const float L = kTrickLength;
    Anim a(L);
    a.Move("move", {{0, 0, 0}, {0.7f, 0.8f, 0}, {1.4f, 0, 0}, {L, 0, 0}});
    a.Rotate("wheel_front", {{0, 0}, {0.7f, -76}, {1.4f, 0}, {L, 0}});
    a.Rotate("wheel_back", {{0, 0}, {0.7f, -109}, {1.4f, 0}, {L, 0}});
    a.Scale("body", {{0, 1, 1}, {0.35f, 1.04f, 0.95f}, {0.7f, 1, 1}, {1.05f, 1.04f, 0.95f}, {L, 1, 1}});
    Drift(a, rig, L, 2, 1.5f);
    return a;
}

Anim Fire_Truck(const RigInfo& /*rig*/) {
    // The ladder swings up, stays up for a moment and folds back down.
    const float L = kTrickLength;
    Anim a(L);
    a.Rotate("ladder", {{0, 0}, {0.55f, 34}, {0.8f, 30}, {1.05f, 34}, {1.45f, 0}, {L, 0}});
    a.Scale("body", {{0, 1, 1}, {1.45f, 1, 1}, {1.52f, 1.05f, 0.93f}, {L, 1, 1}});
    return a;
}

Anim Tractor(const RigInfo& rig) {
    // A proud little wheelie with a puff of smoke.
    const float L = kTrickLength;
    Anim a(L);
    Wheelie(a, 16, L);
    RollWheels(a, rig, 0, L - 0.3f, -720);
    Drift(a, rig, L, 2, 1.5f);
    Puff(a, "puff", 0.1f, 0.8f, 1.2f);
    return a;
}

Anim Excavator(const RigInfo& /*rig*/) {
    // The arm digs down, scoops and lifts its bucket high.
    const float L = kTrickLength;
    Anim a(L);
    a.Rotate("arm", {{0, 0}, {0.45f, -22}, {0.7f, -18}, {1.1f, 20}, {1.3f, 16}, {L, 0}});
    a.Rotate("tilt", {{0, 0}, {0.45f, -2}, {1.1f, 2}, {L, 0}});
    return a;
}

Anim Plane(const RigInfo& rig) {
    // The propeller whirs, the plane rolls forward, lifts its nose, takes off and banks into a turn (it
    // rolls its wings towards us and leans), then lands.
    const float L = kFlightLength;
    Anim a(L);
    a.Scale("propeller", Spin(L, 0.06f, false), "linear");
    a.Move("move",
           {{0, 0, 0}, {0.4f, 0.4f, 0}, {0.8f, 0.8f, 0.9f}, {1.3f, 0.5f, 1.2f}, {1.75f, 0, 0}, {L, 0, 0}});
    a.Rotate("tilt", {{0, 0}, {0.4f, 12}, {0.8f, 8}, {1.0f, -16}, {1.3f, -12}, {1.55f, 0}, {L, 0}});
    a.Scale("body", {{0, 1, 1},
                     {0.8f, 1, 1},
                     {1.0f, 0.96f, 0.6f},
                     {1.3f, 0.98f, 0.7f},
                     {1.55f, 1, 1},
                     {1.75f, 1.05f, 0.93f},
                     {L, 1, 1}});
    RollWheels(a, rig, 0, 0.6f, -360);
    return a;
}

Anim Helicopter(const RigInfo& /*rig*/) {
    // The rotor speeds up into a blur, the helicopter lifts off, leans forward, hovers and lands.
    const float L = kFlightLength;
    Anim a(L);
    a.Scale("rotor",
            {{0, 1, 1},
             {0.1f, -1, 1},
             {0.2f, 1, 1},
             {0.26f, -1, 1},
             {0.32f, 1, 1},
             {1.7f, 1, 1},
             {1.76f, -1, 1},
             {1.82f, 1, 1},
             {1.91f, -1, 1},
             {L, 1, 1}},
            "linear");
    a.Show("rotor", {{0, "rotor"}, {0.32f, "rotor_1"}, {1.7f, "rotor"}});
    a.Rotate("tail_rotor", Turn(0, L, -2880), "linear");
    a.Move("move", {{0, 0, 0}, {0.25f, 0, 0}, {0.8f, 0, 1.5f}, {1.2f, 0.2f, 1.6f}, {1.7f, 0, 0}, {L, 0, 0}});
    a.Rotate("move", {{0, 0}, {0.8f, -8}, {1.2f, 6}, {1.7f, 0}, {L, 0}});
    a.Scale("body", {{0, 1, 1}, {1.7f, 1, 1}, {1.8f, 1.06f, 0.92f}, {L, 1, 1}});
    return a;
}

Anim Train(const RigInfo& rig) {
    // Choo choo: the wheels pump round with their rods, big puffs of steam rise, and it chugs forward and
    // back.
    const float L = kTrickLength;
    Anim a(L);
    Drift(a, rig, L, 4, 2.2f);
    a.Move("move", {{0, 0, 0}, {0.7f, 0.6f, 0}, {1.4f, 0, 0}, {L, 0, 0}});
    RollWheels(a, rig, 0, 1.4f, -1080);
    a.Scale("body", {{0, 1, 1},
                     {0.2f, 1.05f, 0.94f},
                     {0.4f, 1, 1},
                     {0.6f, 1.05f, 0.94f},
                     {0.8f, 1, 1},
                     {1.0f, 1.05f, 0.94f},
                     {1.2f, 1, 1},
                     {L, 1, 1}});
    return a;
}

}  // namespace content::rigjson::tricks
