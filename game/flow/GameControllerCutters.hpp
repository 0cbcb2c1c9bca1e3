// Guards that remove a scene's own copies of the controller's objects once the controller runs, so a
// scene can also be started on its own.
#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/GameController.hpp"

namespace game {

class GameControllerCutterGO : public engine::Component {
    ENGINE_COMPONENT(GameControllerCutterGO)
  protected:
    void OnCreate() override {
        if (GameController::IsExist()) engine::Destroy(&gameObject());
    }
};

class GameControllerCutterCamera : public engine::Component {
    ENGINE_COMPONENT(GameControllerCutterCamera)
  protected:
    void OnCreate() override {
        if (!GameController::IsExist()) return;
        if (engine::Camera* cam = gameObject().GetComponent<engine::Camera>())
            cam->clear = engine::CameraClear::Nothing;
    }
};

}  // namespace game
