// Mirrors an object to face the way it moves along an axis, flipping smoothly; an object that stops
// keeps its last facing.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class ScaleToDirection : public engine::Component {
    ENGINE_COMPONENT(ScaleToDirection)
  public:
    float dstScale = 1;
    engine::Vec3 tmpScale;
    engine::Vec3 prevPos;
    engine::Vec3 directionMask{1, 0, 0};
    engine::Vec3 scaleMask{1, 0, 0};
    int defSizeLock = -1;  // the facing when moving the positive way
    float scaleChangeSpeed = 0.1f;
    bool NotCacheYScale = false;
    bool isActive = true;

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
};

}  // namespace game
