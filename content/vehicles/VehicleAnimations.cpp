// The four animations of every vehicle rig. The rest ("idle") loops for three seconds: a gentle bob, a
// blink, wheels and rotors turning slowly, smoke drifting. The reactions to a tap run once, each about a
// second and a half: "Action_Jump" a hop with squash and stretch, "Action_Fart" a shake with puffs of
// exhaust, "action" the vehicle's own trick (VehicleTricks.cpp). The emergency vehicles' lamps flash in all
// three.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "content/tables/Vehicles.hpp"
#include "content/vehicles/RigJson.hpp"
#include "content/vehicles/RigMoves.hpp"
#include "content/vehicles/VehicleTricks.hpp"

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

// Each vehicle's own trick, found by the table's names (a vehicle without one does not compile), with the
// blink and the lamps every action shares.
using TrickFn = Anim (*)(const RigInfo&);
#define VEHICLE(vehicleName, ...) tricks::vehicleName,
constexpr TrickFn kTricks[] = {
#include "content/tables/Vehicles.def"
};
#undef VEHICLE
static_assert(std::size(kTricks) == kVehicleCount);

Anim Action(const RigInfo& rig) {
    const bool known = rig.index >= 0 && rig.index < kVehicleCount;
    Anim a = known ? kTricks[static_cast<size_t>(rig.index)](rig) : Anim(1.6f);
    const float L = a.duration();
    Blink(a, rig, L - 0.3f, L);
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
