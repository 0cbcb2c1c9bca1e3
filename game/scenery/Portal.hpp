// Turns a swirl material: feeds it the sine and cosine of an angle that grows at a speed following
// a curve over time. The shared material is set back unturned when the portal goes.
#pragma once

#include <memory>

#include "engine/anim/curve.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace game {

class Portal : public engine::Component {
    ENGINE_COMPONENT(Portal)
  public:
    static constexpr const char* kRotateSin = "_RotateSin";
    static constexpr const char* kRotateCos = "_RotateCos";

    float timeScale = 1;
    std::shared_ptr<engine::Material> portalMaterial;
    engine::AnimationCurve timeScaleCurve;
    float cachedTime = 0;  // the angle, radians
    float time = 0;

  protected:
    void OnFrame() override;
    void OnDestroyed() override;
};

}  // namespace game
