// Soft shadows under every vehicle the scene hid, once they are there (on the scene's first frame).
#pragma once

#include "engine/scene/component.hpp"
#include "game/scenery/ShadowUnder.hpp"

namespace game {

class ShadowsUnderVehicles : public engine::Component {
    ENGINE_COMPONENT(ShadowsUnderVehicles)
  public:
    ShadowShape shape;

  protected:
    void OnFirstFrame() override;
};

}  // namespace game
