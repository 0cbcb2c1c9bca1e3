// Moves the persistent main camera back along its view while the scene lives, so that a row of
// hiding places fits the narrowest screen, and puts it back when the scene goes. Taps still meet the
// scene at depth 0, where its vehicles stand.
#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class CameraFraming : public engine::Component {
    ENGINE_COMPONENT(CameraFraming)
  public:
    float distance = 18;  // from the camera to depth 0

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    engine::Ref<engine::Camera> camera_;
    engine::Vec3 saved_;
};

}  // namespace game
