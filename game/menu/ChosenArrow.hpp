// Shows the back arrow the grown-ups picked in the options whenever its screen comes up.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class ChosenArrow : public engine::Component {
    ENGINE_COMPONENT(ChosenArrow)
  protected:
    void OnActivate() override;
};

}  // namespace game
