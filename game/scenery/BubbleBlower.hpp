// Blows a bubble from its system every spawnPeriod seconds (a bubble grows where its system is, then
// drifts off with its own wobble).
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class BubbleBlower : public engine::Component {
    ENGINE_COMPONENT(BubbleBlower)
  protected:
    void OnFrame() override;

  private:
    float wait_ = 0;
};

}  // namespace game
