// Moves the persistent main camera back along its view while the scene lives, so that a row of
// hiding places fits the narrowest screen, and puts it back when the scene goes. Taps still meet the
// scene at depth 0, where its vehicles stand.
#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"

namespace content {

class CameraFraming : public engine::Component {
    ENGINE_COMPONENT(CameraFraming)
  public:
    float distance = 18;  // from the camera to depth 0

  protected:
    void OnCreate() override {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        camera_ = cam;
        saved_ = cam->transform().position();
        cam->transform().SetPosition({saved_.x, saved_.y, -distance});
    }
    void OnDestroyed() override {
        if (engine::Camera* cam = camera_.get()) cam->transform().SetPosition(saved_);
    }

  private:
    engine::Ref<engine::Camera> camera_;
    engine::Vec3 saved_;
};

}  // namespace content
