// A leaf cluster swaying in the wind: it turns to and fro about its starting angle, never more than
// 45° away however strong the gusts, and breathes a little in width.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class LeafsAnim : public engine::Component {
    ENGINE_COMPONENT(LeafsAnim)
  public:
    static constexpr float kMaxTurn = 45;  // degrees either side of the starting angle

    engine::Vec3 fixAngle;
    float rotateRange = 30;  // not used
    float windPower = 0.1f;
    float nextWindPower = 0;
    float scalePower = 3;
    float rotation = 0;
    float windDirection = 1;
    float tmpWindPower = 0;
    engine::Vec3 tmpScale;
    float time = 0;

  protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
