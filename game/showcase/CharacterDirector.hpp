// The character gallery's motion: every character plays the same animation, going through a cycle of
// them, step seconds each after the first wait.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/vehicles/Animal.hpp"

namespace game {

class CharacterDirector : public engine::Component {
    ENGINE_COMPONENT(CharacterDirector)
  public:
    std::vector<engine::Ref<Animal>> characters;
    std::vector<std::string> cycle;  // animation names, in turn
    double step = 2.5, firstWait = 0.5;

  protected:
    void OnFrame() override;
};

}  // namespace game
