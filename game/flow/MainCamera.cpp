/*
 * Casts a camera ray through a screen point onto the plane, giving zero without a camera.
 */
#include "game/flow/MainCamera.hpp"

namespace game {

engine::Vec3 MainCamera::GetInEnvCoord(engine::Vec3 pos) const {
    engine::Camera* cam = _camera.get();
    if (!cam) return {};
    return hPlane.Intersect(cam->ScreenPointToRay(pos));
}

}  // namespace game
