// Keeps its object at a fixed world scale under a scaling parent (re-applied after every frame).
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class ScaleSetter : public engine::Component {
    ENGINE_COMPONENT(ScaleSetter)
  public:
    engine::Vec3 fixedScale{1, 1, 1};
    bool useInitScale = false;

  protected:
    void OnCreate() override;
    void OnAfterFrame() override;
};

}  // namespace game
