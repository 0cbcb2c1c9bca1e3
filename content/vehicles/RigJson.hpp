// Small writers of rig JSON (the "Rigs" format of docs/content.md) for the vehicle rigs: an animation
// built key by key, and what the animations need to know about a vehicle's rig. Internal to
// content/vehicles.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/art/VehicleArt.hpp"

namespace content::rigjson {

// Art units per world unit: the rig's bones are placed in world units, its art drawn at 100 per unit.
inline constexpr float kUnit = 100;

// One animation. Every channel of a bone or slot is written once (a second call replaces it).
class Anim {
  public:
    explicit Anim(float duration) { j_["duration"] = duration; }

    // Keys {time, value}: degrees added to the bone's setup rotation.
    void Rotate(const std::string& bone, const std::vector<std::array<float, 2>>& keys,
                const char* curve = "smooth");
    // Keys {time, x, y}: world units added to the setup position; factors of the setup scale.
    void Move(const std::string& bone, const std::vector<std::array<float, 3>>& keys,
              const char* curve = "smooth");
    void Scale(const std::string& bone, const std::vector<std::array<float, 3>>& keys,
               const char* curve = "smooth");
    // Keys {time, alpha} of a white slot colour (fades).
    void Alpha(const std::string& slot, const std::vector<std::array<float, 2>>& keys);
    // Attachment switches: {time, name}, "" hides.
    void Show(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys);

    float duration() const { return j_["duration"].get<float>(); }
    const nlohmann::json& data() const { return j_; }

  private:
    nlohmann::json j_ = nlohmann::json::object();
};

// What the animations read of one vehicle's rig.
struct RigInfo {
    int index = 0;
    std::string name;
    const std::vector<VehiclePart>* parts = nullptr;
    float backX = 0;  // the back wheel's contact point from the centre, world units (wheelies turn there)

    bool Has(const std::string& part) const;
    // Names of the parts that move as motion.
    std::vector<std::string> PartsOf(PartMotion motion) const;
    // Names of the wheels (wheel_...).
    std::vector<std::string> Wheels() const;
    int FrameCount(const std::string& part) const;  // looks of a Churn part (1 + frames)
};

// The four animations of a vehicle: "idle", "action", "Action_Jump", "Action_Fart".
nlohmann::json VehicleAnimations(const RigInfo& rig);

}  // namespace content::rigjson
