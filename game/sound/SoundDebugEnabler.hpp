// Marks a sound-debug control: it hides its own object when created, so it never shows in the game.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class SoundDebugEnabler : public engine::Component {
    ENGINE_COMPONENT(SoundDebugEnabler)
  protected:
    void OnCreate() override { gameObject().SetActive(false); }
};

}  // namespace game
