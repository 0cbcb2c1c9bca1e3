// Spawns the main menu's decorative animations a moment after it appears.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"

namespace game {

class MainMenuPlay : public engine::Component {
    ENGINE_COMPONENT(MainMenuPlay)
  public:
    std::vector<std::string> menuaAnims;  // template paths
    float delaySpawnAnims = 0;

    MainMenuPlay() {
        RegisterMethod("SpawnAnims", [this] { SpawnAnims(); });
    }
    void SpawnAnims() {
        for (const std::string& path : menuaAnims) engine::Resources::Create(path, &transform());
    }

  protected:
    void OnCreate() override { Invoke("SpawnAnims", delaySpawnAnims); }
};

}  // namespace game
