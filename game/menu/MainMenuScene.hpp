// Sets the persistent camera's background to the main-menu scene's own colour when the scene is created.
#pragma once

#include "engine/scene/component.hpp"
#include "game/flow/GameController.hpp"

namespace game {

class MainMenuScene : public engine::Component {
    ENGINE_COMPONENT(MainMenuScene)
  public:
    engine::Color backgroundColor{0.56f, 0.85f, 1, 1};

  protected:
    void OnCreate() override {
        if (GameController* gc = GameController::Instance()) gc->SetCameraBackground(backgroundColor);
    }
};

}  // namespace game
