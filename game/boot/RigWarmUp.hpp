// Reads one vehicle rig a frame while the loading screen shows, so that the vehicles made next find them
// read (all sixteen in the frame that makes them would be a visible hitch).
#pragma once

#include <functional>

#include "engine/scene/component.hpp"

namespace game {

class RigWarmUp : public engine::Component {
    ENGINE_COMPONENT(RigWarmUp)
  public:
    int rigCount = 0;
    // Reads rig `index` (0 to rigCount - 1) into the resources; content knows where the rigs are.
    std::function<void(int index)> readRig;

  protected:
    void OnFrame() override;

  private:
    int next_ = 0;
};

}  // namespace game
