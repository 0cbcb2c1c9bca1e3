// Hops now and then, high enough for its shadow to shrink and fade.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class HopNowAndThen : public engine::Component {
    ENGINE_COMPONENT(HopNowAndThen)
  public:
    float height = 1.2f, period = 2.2f, length = 0.8f;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    engine::Vec3 base_;
};

}  // namespace game
