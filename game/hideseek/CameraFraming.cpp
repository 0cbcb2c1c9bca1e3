/*
 * Sets the main camera's z to -distance, keeping x and y, and restores the saved position if that
 * camera still exists.
 */
#include "game/hideseek/CameraFraming.hpp"

namespace game {

void CameraFraming::OnCreate() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    camera_ = cam;
    saved_ = cam->transform().position();
    cam->transform().SetPosition({saved_.x, saved_.y, -distance});
}

void CameraFraming::OnDestroyed() {
    if (engine::Camera* cam = camera_.get()) cam->transform().SetPosition(saved_);
}

}  // namespace game
