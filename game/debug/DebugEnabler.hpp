// Debug controls are hidden in the game: the object switches itself off when created.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class DebugEnabler : public engine::Component {
    ENGINE_COMPONENT(DebugEnabler)
  protected:
    void OnCreate() override { gameObject().SetActive(false); }
};

}  // namespace game
