// A boat's way across a water strip: to and fro about where it was put, riding the strip's surface
// and pushing a wave along with it while it moves fast. Shared by the scenes with water.
#pragma once

#include <memory>

#include "engine/scene/game_object.hpp"
#include "game/scenery/Water2D.hpp"
#include "game/scenery/WaveSpot.hpp"

namespace game {

// Sails to and fro across a water strip, riding its surface and pushing a wave along with it.
class SailAcross : public engine::Component {
    ENGINE_COMPONENT(SailAcross)
  public:
    engine::Ref<Water2D> water;
    float halfRange = 3, speed = 0.45f;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    engine::Vec3 base_;
    std::shared_ptr<WaveSpot> wave_;
};

}  // namespace game
