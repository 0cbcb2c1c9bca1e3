// The moves the vehicle animations are made of: wheels rolling, rotors spinning, lamps flashing, puffs and
// smoke, a drum churning, a blink. Each writes its keys into one animation. Internal to content/vehicles.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/vehicles/RigJson.hpp"

namespace content::rigjson {

// Steady turning from 0 by degrees over [from, to] (linear, so that loops join without a hitch).
std::vector<std::array<float, 2>> Turn(float from, float to, float degrees);
// A rotor seen edge-on (scale x or y swinging between 1 and -1), one turn every period seconds.
std::vector<std::array<float, 3>> Spin(float length, float period, bool flat);
// The drum's looks in turn, one every step seconds.
void Churn(Anim& a, const RigInfo& rig, const std::string& part, float length, float step);
// Every wheel (and tail rotor) rolls by degrees over [from, to] (negative rolls forward); the coupling rods
// go round with them.
void RollWheels(Anim& a, const RigInfo& rig, float from, float to, float degrees);
// The lamps flash in turn every period seconds between from and to.
void FlashLamps(Anim& a, const RigInfo& rig, float from, float to, float period);
// One Flash part lit on and off every period seconds between from and to.
void FlashPart(Anim& a, const std::string& part, float from, float to, float period);
// A quick blink of the eye at time t.
void Blink(Anim& a, const RigInfo& rig, float t, float length);
// A puff of exhaust that leaves the back, grows and fades: bone and slot "puff" or "puff_2".
void Puff(Anim& a, const std::string& puff, float from, float length, float size);
// Smoke parts drifting up and fading, count times over length.
void Drift(Anim& a, const RigInfo& rig, float length, int count, float size);
// A wheelie of degrees about the back wheel, held, then dropped with a bounce.
void Wheelie(Anim& a, float degrees, float length);

// The emergency vehicles flash their lamps in every reaction; aircraft float and hop higher.
bool IsEmergency(const RigInfo& rig);
bool Flies(const RigInfo& rig);

}  // namespace content::rigjson
