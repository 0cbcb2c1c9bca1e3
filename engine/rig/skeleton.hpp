// A skeleton: one character's pose over shared RigData. Bones get local poses (setup + animation)
// and world transforms in the skeleton's own space (the owning object's local space); slots get a
// colour and the attachment they show, looked up in the chosen skin and then in "default".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/rig/rig_data.hpp"

namespace engine {

// A 2D affine map: (x, y) → (a·x + b·y + tx, c·x + d·y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine2 TRS(float x, float y, float degrees, float sx, float sy);
    Affine2 operator*(const Affine2& o) const;  // this after o
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    float rotation() const;  // degrees of the x axis
    Vec2 scale() const;      // lengths of the mapped axes
    // As a 3D matrix in the xy plane, for placing under an object's transform.
    Mat4 ToMat4() const;
};

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine2 world;
};

struct SlotPose {
    Color color;
    std::string attachment;              // "" = hidden
    const RigAttachment* art = nullptr;  // resolved through the skin; nullptr when hidden or missing
    Affine2 world;                       // bone world × attachment placement
};

class Skeleton {
  public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const RigData> data);

    const RigData* data() const { return data_.get(); }
    bool valid() const { return data_ != nullptr; }

    // Chooses the skin by name; an unknown name logs an error, returns false and keeps the skin.
    bool SetSkin(std::string_view name);
    const std::string& skinName() const { return skin_; }

    // Bones and slots back to the setup pose of the data and the skin.
    void SetToSetupPose();
    // Resolves attachments and computes world transforms; call after posing.
    void UpdateWorldTransform();

    std::vector<BonePose>& bones() { return bones_; }
    const std::vector<BonePose>& bones() const { return bones_; }
    std::vector<SlotPose>& slots() { return slots_; }
    const std::vector<SlotPose>& slots() const { return slots_; }
    const BonePose* FindBone(std::string_view name) const;
    const SlotPose* FindSlot(std::string_view name) const;
    // The attachment a slot would show under the current skin, or nullptr.
    const RigAttachment* GetAttachment(int slot, std::string_view name) const;

  private:
    std::shared_ptr<const RigData> data_;
    std::string skin_ = "default";
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
};

}  // namespace engine
