// Hinge joints: hold a body's anchor point fixed in the world and let it turn about one axis only,
// with an optional spring towards a target angle and optional angle limits. The joint takes hold the
// first time it is stepped or pushed while its body is dynamic: the anchor and axis are read then,
// and that pose is angle 0. Angles are in degrees, positive by the right-hand rule about the axis.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RigidBody;

struct JointSpring {
    float strength = 0;     // N·m per radian away from the target
    float damper = 0;       // N·m per radian per second
    float targetAngle = 0;  // degrees
};

struct JointLimits {
    float min = 0, max = 0;  // degrees
    float bounciness = 0;    // 0: stops dead at a limit; 1: bounces back at full speed
    // Slower than this (degrees per second) a body stops at the limit instead of bouncing, so a
    // bouncing plate settles instead of trembling against its stop.
    float bounceMinVelocity = 10;
};

class HingeJoint : public Component {
    ENGINE_COMPONENT(HingeJoint)
  public:
    Vec3 anchor;         // in the body's local space
    Vec3 axis{1, 0, 0};  // in the body's local space
    bool useSpring = false;
    JointSpring spring;
    bool useLimits = false;
    JointLimits limits;

    float angle() const { return angle_ * kRad2Deg; }
    float velocity() const { return speed_ * kRad2Deg; }  // degrees per second
    bool engaged() const { return engaged_; }
    Vec3 worldAnchor() const;
    Vec3 worldAxis() const;

    // Turns an impulse at a world point into a change of the hinge's turning speed.
    void ApplyImpulse(RigidBody& body, Vec3 impulse, Vec3 worldPoint);
    void ApplyAngularImpulse(RigidBody& body, Vec3 angularImpulse);
    void Step(RigidBody& body, float dt, Vec3 gravity);
    // Lets go of the captured pose (a kinematic body is moved by the game; the joint takes hold again).
    void Release() { engaged_ = false; }

  private:
    void Engage(RigidBody& body);
    float AxisInertia(const RigidBody& body) const;
    void PlaceBody(RigidBody& body) const;
    float BounceOffLimit(float impactSpeed) const;  // radians per second, both ways

    bool engaged_ = false;
    float angle_ = 0, speed_ = 0;  // radians, radians per second
    Vec3 anchorW_, axisW_, baseOffset_, comOffset_;
    Quat baseRotation_;
};

}  // namespace engine
