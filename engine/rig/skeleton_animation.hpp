// The animated character component: a skeleton and its one-track animation state over rig data,
// stepped every frame (frame time × timeScale), posed after the step. Drawing is left to a drawer
// that reads slotPoses / SlotWorldMatrix; the component itself draws nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/rig/animation_state.hpp"
#include "engine/rig/skeleton.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class SkeletonAnimation : public Component {
    ENGINE_COMPONENT(SkeletonAnimation)
  public:
    std::string startAnimation;  // setting: played (looping as `loop`) at creation when not empty
    std::string startSkin;       // setting: chosen at creation when not empty
    bool loop = false;           // the flag characters keep beside what they play
    float timeScale = 1;

    // Sets the data; skeleton and state start over (setup pose, default skin, empty track).
    void SetData(std::shared_ptr<const RigData> data);
    const RigData* data() const { return data_.get(); }
    // Taken anew at every SetData: the same stamp means the same rig (its attachments stay where they are).
    uint64_t rigStamp() const { return rigStamp_; }

    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // Shorthands over the skeleton and track 0.
    bool SetSkin(const std::string& name) { return skeleton_.SetSkin(name); }
    bool SetAnimation(const std::string& name, bool looping) { return state_.SetAnimation(0, name, looping); }
    bool AddAnimation(const std::string& name, bool looping, float delay) {
        return state_.AddAnimation(0, name, looping, delay);
    }
    std::string currentAnimation() const;

    // Steps the state by dt and poses the skeleton (what OnFrame does with the frame time).
    void Advance(float dt);
    // A slot's placement in the world: the object's transform × the slot's skeleton-space pose.
    Mat4 SlotWorldMatrix(int slot) const;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    std::shared_ptr<const RigData> data_;
    uint64_t rigStamp_ = 0;
    Skeleton skeleton_;
    AnimationState state_;
};

}  // namespace engine
