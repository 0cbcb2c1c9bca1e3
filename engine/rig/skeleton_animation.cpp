/*
 * Ties one animation state and one skeleton to shared rig data and steps them frame by frame.
 * SetData has to come before creation for the start skin and start animation to take effect, since
 * OnCreate does nothing without data. OnFrame then goes through Advance, which moves time first
 * and poses the skeleton from the result.
 */
#include "engine/rig/skeleton_animation.hpp"

#include "engine/core/change_stamp.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace engine {

void SkeletonAnimation::SetData(std::shared_ptr<const RigData> data) {
    data_ = std::move(data);
    rigStamp_ = NextChangeStamp();
    skeleton_ = Skeleton(data_);
    state_.SetData(data_);
}

std::string SkeletonAnimation::currentAnimation() const {
    const TrackEntry* e = state_.GetCurrent(0);
    return e ? e->animation : std::string();
}

void SkeletonAnimation::Advance(float dt) {
    if (!data_) return;
    state_.Update(dt * timeScale);
    state_.Apply(skeleton_);
}

Mat4 SkeletonAnimation::SlotWorldMatrix(int slot) const {
    Mat4 world = transform().localToWorldMatrix();
    const auto& slots = skeleton_.slots();
    // An index out of range gives the object's own matrix, as if the slot sat unturned at its
    // origin.
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return world;
    return world * slots[slot].world.ToMat4();
}

void SkeletonAnimation::OnCreate() {
    if (!data_) return;
    if (!startSkin.empty()) skeleton_.SetSkin(startSkin);
    if (!startAnimation.empty()) state_.SetAnimation(0, startAnimation, loop);
    state_.Apply(skeleton_);
}

void SkeletonAnimation::OnFrame() {
    Advance(static_cast<float>(Time::deltaTime()));
}

}  // namespace engine
