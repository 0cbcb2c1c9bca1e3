// 2D colliders: shapes in the xy plane of their object (a box with offset and size, a circle with
// offset and radius), placed by the object's full transform and seen along z (a turned or tilted
// object's box becomes the parallelogram it shows). They answer point queries and, when at least one
// of two overlapping colliders moves with a dynamic planar RigidBody (a 2D body), report the start of
// their contact.
#pragma once

#include <functional>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Collider2D;
class RigidBody;

// Implemented by components that want to hear when a contact begins. Called on the components of
// each collider's object, and of its body's object when that is another one.
class ContactHandler2D {
  public:
    virtual ~ContactHandler2D() = default;
    virtual void OnContactBegin2D(Collider2D& self, Collider2D& other) = 0;
};

// The world shape of a 2D collider: a convex quad (corners in order) or a circle.
struct Shape2D {
    bool circle = false;
    Vec2 corners[4];
    Vec2 centre;
    float radius = 0;
};

class Collider2D : public Component {
  public:
    Vec2 offset;  // in the object's local space
    // Called on this collider when a contact with another begins (besides ContactHandler2D).
    std::function<void(Collider2D& other)> onContactBegin;

    virtual Shape2D WorldShape() const = 0;
    // Whether the world point lies inside (edges count as inside).
    bool OverlapPoint(Vec2 worldPoint) const;
    bool Overlaps(const Collider2D& other) const;
    // World box around the shape (z of the object).
    Bounds bounds() const;
    // The body this collider moves with: on its object or the nearest ancestor; nullptr when static.
    RigidBody* attachedBody() const;

  protected:
    void OnCreate() override;
};

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
  public:
    Vec2 size{1, 1};
    Shape2D WorldShape() const override;
};

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
  public:
    float radius = 0.5f;  // scaled by the larger of the object's x and y world scale
    Shape2D WorldShape() const override;
};

// Shape tests, exposed for tests and tools.
bool ShapeContains(const Shape2D& s, Vec2 p);
bool ShapesOverlap(const Shape2D& a, const Shape2D& b);

}  // namespace engine
