// A vehicle driving to and fro across the loading screen.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class LoadingDrive : public engine::Component {
    ENGINE_COMPONENT(LoadingDrive)
  protected:
    void OnFrame() override;
};

}  // namespace game
