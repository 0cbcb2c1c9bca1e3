// The golden run's wheel: turns a quarter turn a second of frame time.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class DeterminismWheel : public engine::Component {
    ENGINE_COMPONENT(DeterminismWheel)
  protected:
    void OnFrame() override;

  private:
    double angle_ = 0;
};

}  // namespace game
