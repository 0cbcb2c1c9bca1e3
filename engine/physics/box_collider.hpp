// 3D box colliders: a box (centre and size in the object's local space) placed by the object's full
// transform, so turned and scaled boxes are hit where they are drawn. Ray casts report where a ray
// enters a box; a ray that starts inside a box does not hit it.
#pragma once

#include <limits>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class BoxCollider;
class GameObject;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;  // unit, facing the ray's origin
    float distance = 0;
    Ref<BoxCollider> collider;
    GameObject* gameObject() const;
};

class BoxCollider : public Component {
    ENGINE_COMPONENT(BoxCollider)
  public:
    Vec3 center;
    Vec3 size{1, 1, 1};

    // direction need not be unit length; distances are along its unit vector.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;
    // World axis-aligned box around the turned box.
    Bounds bounds() const;
};

}  // namespace engine
