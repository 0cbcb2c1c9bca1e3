// Bodies: what physics moves. A kinematic body is moved only by the game; a dynamic one falls under
// gravity and takes forces and impulses, stepped with semi-implicit Euler on the fixed step. A body
// with an enabled HingeJoint on its object turns about the hinge instead of moving freely.
// Units: metres, seconds, kilograms; angular velocity in radians per second about world axes.
// There is no collision response: 2D colliders only report contacts.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class HingeJoint;

class RigidBody : public Component {
    ENGINE_COMPONENT(RigidBody)
  public:
    bool isKinematic = false;
    float mass = 1;  // kg, above 0
    float gravityScale = 1;
    float linearDamping = 0;  // per second
    float angularDamping = 0.05f;
    bool planar = false;  // 2D: stays at its z and turns about z only
    float inertia = 0;    // kg·m² about the centre of mass; 0 = from its collider's size
    Vec3 velocity;
    Vec3 angularVelocity;

    void SetKinematic(bool on) { isKinematic = on; }
    // Applied over the next step.
    void AddForce(Vec3 force);
    // Instant changes of momentum; ignored while kinematic.
    void AddImpulse(Vec3 impulse);
    void AddImpulseAtPosition(Vec3 impulse, Vec3 worldPoint);
    void AddAngularImpulse(Vec3 angularImpulse);

    // Centre of its first collider (3D box, else 2D), else its object's position.
    Vec3 worldCenterOfMass() const;
    // Moment of inertia about an axis through the centre of mass.
    float InertiaAbout(Vec3 worldAxis) const;
    // The enabled hinge on the same object, if any.
    HingeJoint* hinge() const;

    // One step of dt seconds (Physics::Step calls it for every active body).
    void Step(float dt, Vec3 gravity);
    Vec3 pendingForce() const { return force_; }

  protected:
    void OnCreate() override;

  private:
    float SafeMass() const { return mass > 1e-6f ? mass : 1e-6f; }
    Vec3 force_;
};

}  // namespace engine
