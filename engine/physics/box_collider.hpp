// 3D box colliders: a box (centre and size in the object's local space) placed by the object's full
// transform, so turned and scaled boxes are hit where they are drawn. Ray casts report where a ray
// enters a box; a ray that starts inside a box does not hit it. When at least one of two overlapping
// boxes moves with a dynamic 3D body (a falling plate), the start of their contact is reported.
#pragma once

#include <functional>
#include <limits>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class BoxCollider;
class GameObject;
class RigidBody;

// Implemented by components that want to hear when a contact of boxes begins. Called on the
// components of each box's object, and of its body's object when that is another one.
class ContactHandler3D {
  public:
    virtual ~ContactHandler3D() = default;
    virtual void OnContactBegin3D(BoxCollider& self, BoxCollider& other) = 0;
};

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
    // Called on this box when a contact with another begins (besides ContactHandler3D).
    std::function<void(BoxCollider& other)> onContactBegin;

    // direction need not be unit length; distances are along its unit vector.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;
    // World axis-aligned box around the turned box.
    Bounds bounds() const;
    // Whether the two boxes, as placed, share any point (faces touching count).
    bool Overlaps(const BoxCollider& other) const;
    // The body this box moves with: on its object or the nearest ancestor; nullptr when static.
    RigidBody* attachedBody() const;
};

}  // namespace engine
