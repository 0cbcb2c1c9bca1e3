// Coming back from a play scene the curtain is still closed: opens it over the cards when the tablet
// screen becomes active.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class CurtainOpener : public engine::Component {
    ENGINE_COMPONENT(CurtainOpener)
  protected:
    void OnActivate() override;
};

}  // namespace game
