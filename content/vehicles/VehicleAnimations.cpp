// The four animations of every vehicle rig. The rest ("idle") loops for three seconds: a gentle bob, a
// blink, wheels and rotors turning slowly, smoke drifting. The reactions to a tap run once, each about a
// second and a half: "Action_Jump" a hop with squash and stretch, "Action_Fart" a shake with puffs of
// exhaust, "action" the vehicle's own trick. The emergency vehicles' lamps flash in all three.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/vehicles/RigJson.hpp"

namespace content::rigjson {

using nlohmann::json;

void Anim::Rotate(const std::string& bone, const std::vector<std::array<float, 2>>& keys, const char* curve) {
    json out = json::array();
    for (auto& k : keys) out.push_back({{"time", k[0]}, {"value", k[1]}, {"curve", curve}});
    j_["bones"][bone]["rotate"] = out;
}

void Anim::Move(const std::string& bone, const std::vector<std::array<float, 3>>& keys, const char* curve) {
    json out = json::array();
    for (auto& k : keys) out.push_back({{"time", k[0]}, {"x", k[1]}, {"y", k[2]}, {"curve", curve}});
    j_["bones"][bone]["translate"] = out;
}

void Anim::Scale(const std::string& bone, const std::vector<std::array<float, 3>>& keys, const char* curve) {
    json out = json::array();
    for (auto& k : keys) out.push_back({{"time", k[0]}, {"x", k[1]}, {"y", k[2]}, {"curve", curve}});
    j_["bones"][bone]["scale"] = out;
}

void Anim::Alpha(const std::string& slot, const std::vector<std::array<float, 2>>& keys) {
    json out = json::array();
    for (auto& k : keys) {
        int a = static_cast<int>(std::lround(std::clamp(k[1], 0.0f, 1.0f) * 255));
        char hex[16];
        std::snprintf(hex, sizeof hex, "#ffffff%02x", a);
        out.push_back({{"time", k[0]}, {"color", hex}});
    }
    j_["slots"][slot]["color"] = out;
}

void Anim::Show(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys) {
    json out = json::array();
    for (auto& [t, name] : keys) out.push_back({{"time", t}, {"name", name}});
    j_["slots"][slot]["attachment"] = out;
}

bool RigInfo::Has(const std::string& part) const {
    for (const VehiclePart& p : *parts)
        if (p.name == part) return true;
    return false;
}

std::vector<std::string> RigInfo::PartsOf(PartMotion motion) const {
    std::vector<std::string> out;
    for (const VehiclePart& p : *parts)
        if (p.motion == motion) out.push_back(p.name);
    return out;
}

std::vector<std::string> RigInfo::Wheels() const {
    std::vector<std::string> out;
    for (const VehiclePart& p : *parts)
        if (p.name.rfind("wheel", 0) == 0) out.push_back(p.name);
    return out;
}

int RigInfo::FrameCount(const std::string& part) const {
    for (const VehiclePart& p : *parts)
        if (p.name == part) return 1 + static_cast<int>(p.frames.size());
    return 0;
}

namespace {

constexpr float kIdleLength = 3;

bool Named(const RigInfo& rig, const char* name) {
    return rig.name == name;
}

bool IsEmergency(const RigInfo& rig) {
    return Named(rig, "Fire_Truck") || Named(rig, "Ambulance") || Named(rig, "Police_Car");
}

bool Flies(const RigInfo& rig) {
    return Named(rig, "Plane") || Named(rig, "Helicopter");
}

// Steady turning from 0 by degrees over [from, to] (linear, so that loops join without a hitch).
std::vector<std::array<float, 2>> Turn(float from, float to, float degrees) {
    return {{from, 0}, {to, degrees}};
}

// A rotor seen edge-on (scale x or y swinging between 1 and -1), one turn every period seconds.
std::vector<std::array<float, 3>> Spin(float length, float period, bool flat) {
    std::vector<std::array<float, 3>> keys;
    int steps = std::max(1, static_cast<int>(std::lround(length / period))) * 2;
    for (int i = 0; i <= steps; ++i) {
        float t = length * static_cast<float>(i) / static_cast<float>(steps);
        float s = i % 2 == 0 ? 1.0f : -1.0f;
        keys.push_back(flat ? std::array<float, 3>{t, s, 1} : std::array<float, 3>{t, 1, s});
    }
    return keys;
}

// The drum's looks in turn, one every step seconds.
void Churn(Anim& a, const RigInfo& rig, const std::string& part, float length, float step) {
    int frames = rig.FrameCount(part);
    if (frames < 2) return;
    std::vector<std::pair<float, std::string>> keys;
    int n = 0;
    for (float t = 0; t < length - 1e-4f; t += step, ++n)
        keys.emplace_back(t, n % frames == 0 ? part : part + "_" + std::to_string(n % frames));
    keys.emplace_back(length, part);
    a.Show(part, keys);
}

// Every wheel (and tail rotor) rolls by degrees over [from, to] (negative rolls forward).
void RollWheels(Anim& a, const RigInfo& rig, float from, float to, float degrees) {
    for (const std::string& w : rig.Wheels()) a.Rotate(w, Turn(from, to, degrees), "linear");
    if (rig.Has("tail_rotor")) a.Rotate("tail_rotor", Turn(from, to, degrees * 4), "linear");
}

// The lamps flash in turn every period seconds between from and to.
void FlashLamps(Anim& a, const RigInfo& rig, float from, float to, float period) {
    auto lamps = rig.PartsOf(PartMotion::Flash);
    for (size_t l = 0; l < lamps.size(); ++l) {
        std::vector<std::pair<float, std::string>> keys{{0, ""}};
        int n = 0;
        for (float t = from; t < to - 1e-4f; t += period, ++n)
            keys.emplace_back(t, (n + static_cast<int>(l)) % 2 == 0 ? lamps[l] : "");
        keys.emplace_back(to, "");
        a.Show(lamps[l], keys);
    }
}

// A quick blink of the eye at time t.
void Blink(Anim& a, const RigInfo& rig, float t, float length) {
    if (!rig.Has("eye")) return;
    a.Scale("eye", {{0, 1, 1}, {t, 1, 1}, {t + 0.08f, 1.05f, 0.1f}, {t + 0.18f, 1, 1}, {length, 1, 1}});
}

// A puff of exhaust that leaves the back, grows and fades: bone and slot "puff" or "puff_2".
void Puff(Anim& a, const std::string& puff, float from, float length, float size) {
    a.Show(puff, {{0, ""}, {from, puff}, {from + length, ""}});
    a.Move(puff, {{0, 0, 0}, {from, 0, 0}, {from + length, -0.7f * size, 0.35f * size}}, "linear");
    a.Scale(puff, {{0, 0.3f, 0.3f},
                   {from, 0.3f, 0.3f},
                   {from + length * 0.4f, size, size},
                   {from + length, size * 1.3f, size * 1.3f}});
    // It stays solid while it grows and fades only at the end (see-through, its clouds would show each
    // other).
    a.Alpha(puff, {{0, 1}, {from + length * 0.7f, 1}, {from + length, 0}});
}

// Smoke parts (the train's steam, the tractor's and the roller's exhaust) drifting up and fading, count
// times over length.
void Drift(Anim& a, const RigInfo& rig, float length, int count, float size) {
    for (const std::string& s : rig.PartsOf(PartMotion::Drift)) {
        std::vector<std::array<float, 3>> move, scale;
        std::vector<std::array<float, 2>> alpha;
        float cycle = length / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            float t0 = cycle * static_cast<float>(i), t1 = t0 + cycle - 0.001f;
            move.push_back({t0, 0, 0});
            move.push_back({t1, -0.2f * size, 0.45f * size});
            scale.push_back({t0, 0.6f, 0.6f});
            scale.push_back({t1, 1.2f * size, 1.2f * size});
            alpha.push_back({t0, 0.2f});
            alpha.push_back({t0 + cycle * 0.2f, 1});
            alpha.push_back({t1, 0});
        }
        // Back where the rest starts, so that the idle follows without a jump.
        move.push_back({length, 0, 0});
        scale.push_back({length, 0.6f, 0.6f});
        alpha.push_back({length, 0.2f});
        a.Move(s, move, "linear");
        a.Scale(s, scale, "linear");
        a.Alpha(s, alpha);
    }
}

Anim Idle(const RigInfo& rig) {
    const float L = kIdleLength;
    Anim a(L);
    // The body breathes above its wheels; aircraft float a little more.
    float bob = Flies(rig) ? 0.06f : 0.035f;
    a.Move("hull", {{0, 0, 0}, {L / 4, 0, bob}, {L / 2, 0, 0}, {L * 3 / 4, 0, bob}, {L, 0, 0}});
    a.Scale("body",
            {{0, 1, 1}, {L / 4, 0.99f, 1.015f}, {L / 2, 1, 1}, {L * 3 / 4, 0.99f, 1.015f}, {L, 1, 1}});
    Blink(a, rig, 2.2f, L);
    RollWheels(a, rig, 0, L, -360);
    for (const std::string& r : rig.PartsOf(PartMotion::SpinFlat)) a.Scale(r, Spin(L, 0.5f, true), "linear");
    for (const std::string& p : rig.PartsOf(PartMotion::SpinUpright))
        a.Scale(p, Spin(L, 0.3f, false), "linear");
    for (const std::string& s : rig.PartsOf(PartMotion::Swing))
        a.Rotate(s, {{0, 0}, {L / 4, 4}, {L / 2, 0}, {L * 3 / 4, -3}, {L, 0}});
    for (const std::string& p : rig.PartsOf(PartMotion::Pop))
        a.Scale(p, {{0, 1, 1}, {L / 2, 1.1f, 1.1f}, {L, 1, 1}});
    for (const std::string& d : rig.PartsOf(PartMotion::Churn)) Churn(a, rig, d, L, 0.375f);
    Drift(a, rig, L, 2, 1);
    return a;
}

// A hop: crouch, stretch up into the air, land with a squash and settle.
Anim Jump(const RigInfo& rig) {
    const float L = 1.3f;
    Anim a(L);
    a.Scale("body", {{0, 1, 1},
                     {0.18f, 1.14f, 0.8f},
                     {0.34f, 0.88f, 1.16f},
                     {0.62f, 1, 1},
                     {0.86f, 1.16f, 0.8f},
                     {1.04f, 0.96f, 1.06f},
                     {L, 1, 1}});
    float height = Flies(rig) ? 1.4f : 1.1f;
    a.Move("move", {{0, 0, 0}, {0.24f, 0, 0}, {0.56f, 0, height}, {0.84f, 0, 0}, {L, 0, 0}});
    a.Rotate("move", {{0, 0}, {0.3f, 7}, {0.56f, 0}, {0.8f, -4}, {1.0f, 0}, {L, 0}});
    RollWheels(a, rig, 0.2f, 0.9f, -720);
    if (rig.Has("eye")) a.Scale("eye", {{0, 1, 1}, {0.3f, 1.25f, 1.25f}, {0.8f, 1.25f, 1.25f}, {1.0f, 1, 1}});
    for (const std::string& r : rig.PartsOf(PartMotion::SpinFlat)) a.Scale(r, Spin(L, 0.12f, true), "linear");
    for (const std::string& p : rig.PartsOf(PartMotion::SpinUpright))
        a.Scale(p, Spin(L, 0.1f, false), "linear");
    if (IsEmergency(rig)) FlashLamps(a, rig, 0.1f, L - 0.1f, 0.12f);
    Drift(a, rig, L, 1, 1.2f);
    return a;
}

// A shake with a toot: the vehicle draws itself in, shivers, and two puffs of exhaust pop out behind it.
Anim Fart(const RigInfo& rig) {
    const float L = 1.5f;
    Anim a(L);
    a.Scale("body", {{0, 1, 1},
                     {0.2f, 0.92f, 1.08f},
                     {0.32f, 1.12f, 0.9f},
                     {0.5f, 0.97f, 1.03f},
                     {0.7f, 1.04f, 0.97f},
                     {1.0f, 1, 1},
                     {L, 1, 1}});
    std::vector<std::array<float, 3>> shake{{0, 0, 0}, {0.3f, 0, 0}};
    for (int i = 0; i < 8; ++i) {
        float t = 0.3f + 0.07f * static_cast<float>(i + 1);
        shake.push_back({t, i % 2 == 0 ? -0.05f : 0.05f, 0});
    }
    shake.push_back({0.95f, 0, 0});
    shake.push_back({L, 0, 0});
    a.Move("hull", shake, "linear");
    a.Rotate("tilt", {{0, 0}, {0.32f, 0}, {0.45f, 5}, {0.7f, 0}, {0.85f, 2}, {1.0f, 0}, {L, 0}});
    Puff(a, "puff", 0.3f, 0.9f, 1.3f);
    Puff(a, "puff_2", 0.55f, 0.9f, 1.0f);
    for (const std::string& w : rig.Wheels()) a.Rotate(w, {{0, 0}, {0.3f, 0}, {0.6f, 25}, {1.0f, 0}, {L, 0}});
    // The eye squeezes shut with the effort.
    if (rig.Has("eye"))
        a.Scale("eye",
                {{0, 1, 1}, {0.2f, 1, 1}, {0.3f, 1.1f, 0.2f}, {0.75f, 1.1f, 0.2f}, {0.9f, 1, 1}, {L, 1, 1}});
    for (const std::string& r : rig.PartsOf(PartMotion::SpinFlat)) a.Scale(r, Spin(L, 0.3f, true), "linear");
    for (const std::string& p : rig.PartsOf(PartMotion::SpinUpright))
        a.Scale(p, Spin(L, 0.15f, false), "linear");
    if (IsEmergency(rig)) FlashLamps(a, rig, 0.1f, L - 0.1f, 0.15f);
    Drift(a, rig, L, 1, 1.4f);
    return a;
}

// A wheelie of degrees about the back wheel, held, then dropped with a bounce.
void Wheelie(Anim& a, float degrees, float L) {
    a.Rotate("tilt",
             {{0, 0}, {0.35f, degrees}, {L - 0.6f, degrees * 0.9f}, {L - 0.35f, 0}, {L - 0.2f, 3}, {L, 0}});
    a.Scale("body", {{0, 1, 1}, {L - 0.35f, 1, 1}, {L - 0.25f, 1.08f, 0.9f}, {L, 1, 1}});
}

// The vehicle's own trick.
Anim Action(const RigInfo& rig) {
    float L = 1.6f;
    if (Flies(rig)) L = 2.0f;
    Anim a(L);
    Blink(a, rig, L - 0.3f, L);
    const std::string& n = rig.name;
    if (n == "Fire_Truck") {
        // The ladder swings up, stays up for a moment and folds back down.
        a.Rotate("ladder", {{0, 0}, {0.55f, 34}, {0.8f, 30}, {1.05f, 34}, {1.45f, 0}, {L, 0}});
        a.Scale("body", {{0, 1, 1}, {1.45f, 1, 1}, {1.52f, 1.05f, 0.93f}, {L, 1, 1}});
    } else if (n == "Trash_Truck") {
        // The lifter swings the bin up over the hopper, shakes it empty and brings it back.
        a.Rotate("bin_lifter",
                 {{0, 0}, {0.6f, -165}, {0.75f, -150}, {0.9f, -165}, {1.05f, -150}, {1.5f, 0}, {L, 0}});
        a.Scale("body", {{0, 1, 1}, {0.75f, 1.02f, 0.97f}, {0.9f, 1, 1}, {1.05f, 1.02f, 0.97f}, {L, 1, 1}});
    } else if (n == "Concrete_Mixer") {
        // The drum churns fast and the whole truck rumbles.
        Churn(a, rig, "drum", L, 0.06f);
        std::vector<std::array<float, 3>> rumble;
        for (int i = 0; i <= 16; ++i)
            rumble.push_back({L * static_cast<float>(i) / 16, 0, i % 2 == 0 ? 0.0f : 0.025f});
        a.Move("hull", rumble, "linear");
        a.Scale("body", {{0, 1, 1}, {0.3f, 1.03f, 0.96f}, {1.3f, 1.03f, 0.96f}, {L, 1, 1}});
    } else if (n == "Excavator") {
        // The arm digs down, scoops and lifts its bucket high.
        a.Rotate("arm", {{0, 0}, {0.45f, -22}, {0.7f, -18}, {1.1f, 20}, {1.3f, 16}, {L, 0}});
        a.Rotate("tilt", {{0, 0}, {0.45f, -2}, {1.1f, 2}, {L, 0}});
    } else if (n == "Road_Roller") {
        // It rolls forward and back, the big drum turning with it, and puffs.
        a.Move("move", {{0, 0, 0}, {0.7f, 0.8f, 0}, {1.4f, 0, 0}, {L, 0, 0}});
        a.Rotate("wheel_front", {{0, 0}, {0.7f, -76}, {1.4f, 0}, {L, 0}});
        a.Rotate("wheel_back", {{0, 0}, {0.7f, -109}, {1.4f, 0}, {L, 0}});
        a.Scale("body", {{0, 1, 1}, {0.35f, 1.04f, 0.95f}, {0.7f, 1, 1}, {1.05f, 1.04f, 0.95f}, {L, 1, 1}});
        Drift(a, rig, L, 2, 1.5f);
    } else if (n == "Helicopter") {
        // The rotor speeds up, the helicopter lifts off, leans forward, hovers and lands.
        a.Scale("rotor", Spin(L, 0.08f, true), "linear");
        a.Rotate("tail_rotor", Turn(0, L, -2880), "linear");
        a.Move("move",
               {{0, 0, 0}, {0.25f, 0, 0}, {0.8f, 0, 1.5f}, {1.2f, 0.2f, 1.6f}, {1.7f, 0, 0}, {L, 0, 0}});
        a.Rotate("move", {{0, 0}, {0.8f, -8}, {1.2f, 6}, {1.7f, 0}, {L, 0}});
        a.Scale("body", {{0, 1, 1}, {1.7f, 1, 1}, {1.8f, 1.06f, 0.92f}, {L, 1, 1}});
    } else if (n == "Plane") {
        // The propeller whirs, the plane rolls forward, lifts its nose and takes off for a moment.
        a.Scale("propeller", Spin(L, 0.06f, false), "linear");
        a.Move(
            "move",
            {{0, 0, 0}, {0.5f, 0.4f, 0}, {1.0f, 0.9f, 1.0f}, {1.5f, 0.3f, 0.5f}, {1.85f, 0, 0}, {L, 0, 0}});
        a.Rotate("tilt", {{0, 0}, {0.5f, 12}, {1.0f, 6}, {1.5f, -4}, {1.85f, 0}, {L, 0}});
        RollWheels(a, rig, 0, 0.6f, -360);
    } else if (n == "Train") {
        // Choo choo: a big puff of steam, a chug forward and back.
        Drift(a, rig, L, 3, 1.8f);
        a.Move("move", {{0, 0, 0}, {0.6f, 0.5f, 0}, {1.3f, 0, 0}, {L, 0, 0}});
        RollWheels(a, rig, 0, 0.6f, -360);
        a.Scale(
            "body",
            {{0, 1, 1}, {0.2f, 1.05f, 0.94f}, {0.4f, 1, 1}, {0.6f, 1.05f, 0.94f}, {0.8f, 1, 1}, {L, 1, 1}});
    } else if (n == "Tractor" || n == "Motorcycle") {
        Wheelie(a, n == "Motorcycle" ? 24 : 16, L);
        RollWheels(a, rig, 0, L - 0.3f, -720);
        Drift(a, rig, L, 2, 1.5f);
        if (n == "Tractor") Puff(a, "puff", 0.1f, 0.8f, 1.2f);
    } else if (n == "School_Bus") {
        // The stop sign pops out, big and bright, while the bus bounces happily.
        a.Scale("stop_sign", {{0, 1, 1},
                              {0.3f, 2.1f, 2.1f},
                              {0.45f, 1.8f, 1.8f},
                              {1.2f, 1.9f, 1.9f},
                              {1.45f, 1, 1},
                              {L, 1, 1}});
        a.Move("move", {{0, 0, 0},
                        {0.5f, 0, 0},
                        {0.7f, 0, 0.25f},
                        {0.9f, 0, 0},
                        {1.1f, 0, 0.2f},
                        {1.3f, 0, 0},
                        {L, 0, 0}});
    } else if (n == "Jeep") {
        // Bumpy off-road fun: three little hops, rocking front and back.
        a.Move("move", {{0, 0, 0},
                        {0.25f, 0, 0.35f},
                        {0.5f, 0, 0},
                        {0.75f, 0, 0.45f},
                        {1.0f, 0, 0},
                        {1.25f, 0, 0.3f},
                        {1.5f, 0, 0},
                        {L, 0, 0}});
        a.Rotate("move",
                 {{0, 0}, {0.25f, 6}, {0.5f, 0}, {0.75f, -6}, {1.0f, 0}, {1.25f, 5}, {1.5f, 0}, {L, 0}});
        a.Scale("body", {{0, 1, 1},
                         {0.5f, 1.08f, 0.92f},
                         {0.6f, 1, 1},
                         {1.0f, 1.08f, 0.92f},
                         {1.1f, 1, 1},
                         {1.5f, 1.08f, 0.92f},
                         {L, 1, 1}});
        RollWheels(a, rig, 0, L, -720);
    } else if (IsEmergency(rig)) {
        // Ambulance and police car: a bouncy dash forward and back with the lamps going.
        a.Move("move", {{0, 0, 0}, {0.6f, 0.6f, 0}, {1.3f, 0, 0}, {L, 0, 0}});
        a.Rotate("tilt", {{0, 0}, {0.2f, 5}, {0.6f, 0}, {0.8f, -3}, {1.3f, 0}, {L, 0}});
        a.Scale("body", {{0, 1, 1}, {0.3f, 0.95f, 1.05f}, {0.6f, 1, 1}, {1.3f, 1.06f, 0.94f}, {L, 1, 1}});
        RollWheels(a, rig, 0, 1.3f, -360);
    } else {
        // Taxi and car: vroom! Lean back, dash forward with the wheels spinning, stop with a nod; the taxi's
        // sign pops up proudly.
        if (rig.Has("roof_sign"))
            a.Scale("roof_sign", {{0, 1, 1}, {0.9f, 1, 1}, {1.1f, 1.3f, 1.3f}, {1.4f, 1, 1}, {L, 1, 1}});
        a.Move("move", {{0, 0, 0}, {0.25f, -0.1f, 0}, {0.8f, 0.9f, 0}, {1.35f, 0, 0}, {L, 0, 0}});
        a.Rotate("tilt", {{0, 0}, {0.25f, 7}, {0.8f, 0}, {0.95f, -4}, {1.15f, 0}, {L, 0}});
        a.Scale("body", {{0, 1, 1}, {0.25f, 0.95f, 1.05f}, {0.8f, 1.05f, 0.96f}, {1.1f, 1, 1}, {L, 1, 1}});
        RollWheels(a, rig, 0.2f, 1.35f, -720);
        Puff(a, "puff", 0.2f, 0.8f, 1.1f);
    }
    if (IsEmergency(rig)) FlashLamps(a, rig, 0.05f, L - 0.05f, 0.1f);
    return a;
}

}  // namespace

json VehicleAnimations(const RigInfo& rig) {
    return {{"idle", Idle(rig).data()},
            {"action", Action(rig).data()},
            {"Action_Jump", Jump(rig).data()},
            {"Action_Fart", Fart(rig).data()}};
}

}  // namespace content::rigjson
