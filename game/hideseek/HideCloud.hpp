// A tappable cloud of the scenery: a tap sets its animation's "Action" trigger, and from the second tap
// on it also plays one of its own sounds. Its x stays where it was made; after the frame's updates it
// is lifted by additionalUp.
#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/math.hpp"
#include "game/input/TappedObject.hpp"

namespace game {

class HideCloud : public TappedObject {
    ENGINE_COMPONENT(HideCloud)
  public:
    engine::Ref<engine::Animator> myAnimator;
    engine::Vec3 cachedPos;
    float additionalUp = 0;
    bool first = false;

    void OnTap() override;

  protected:
    void OnCreate() override;
    void OnAfterFrame() override;
};

}  // namespace game
