// Marks the persistent main camera and projects screen points onto the play plane (depth 0).
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "game/input/Plane.hpp"

namespace game {

class MainCamera : public engine::Component {
    ENGINE_COMPONENT(MainCamera)
  public:
    engine::Camera* camera() const { return _camera.get(); }
    // Where the ray through screen point pos meets the play plane; zero when parallel or behind.
    engine::Vec3 GetInEnvCoord(engine::Vec3 pos) const;
    engine::Vec3 GetTerrainProjectedPos() const { return transform().position(); }

  protected:
    void OnCreate() override { _camera = gameObject().GetComponent<engine::Camera>(); }

  private:
    engine::Ref<engine::Camera> _camera;
    Plane hPlane{{0, 0, -1}, 0};
};

}  // namespace game
