// What the touch trackers ask of the engine: the interface shield, and the object under a point.
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class TouchQueries {
  public:
    // The shield: with no interface dispatcher every touch is accepted; otherwise touches are accepted
    // only when there is one and the first is not over an interface element.
    static bool TouchesAccepted();
    // The object of the 2D collider at a world point, or none.
    static engine::GameObject* Collider2DAt(engine::Vec2 world);
    // The object of the first 3D collider the ray hits, or none.
    static engine::GameObject* RaycastFirst(const engine::Ray& ray);
    // The object of the topmost interface element under a screen point, or none.
    static engine::GameObject* InterfaceElementAt(engine::Vec2 screen);
};

}  // namespace game
