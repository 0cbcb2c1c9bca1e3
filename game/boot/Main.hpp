// Boot component: asks the game controller for the "MainMenu" scene.
#pragma once

#include "engine/scene/component.hpp"
#include "game/flow/GameController.hpp"

namespace game {

class Main : public engine::Component {
    ENGINE_COMPONENT(Main)
  protected:
    void OnCreate() override {
        if (GameController* gc = GameController::Instance())
            gc->StartLoadlevel(SceneLoadData("MainMenu", nullptr));
    }
};

}  // namespace game
