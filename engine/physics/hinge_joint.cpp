/*
 * Simulates a body on a hinge as a single angle and turning speed about a fixed world axis. Engage
 * captures the pose on the first push or step; impulses then change the speed, and Step integrates
 * it and writes pose and velocities back to the body. The pose is rebuilt from the captured one
 * each time, so the anchor does not drift.
 */
#include "engine/physics/hinge_joint.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

Vec3 HingeJoint::worldAnchor() const {
    return engaged_ ? anchorW_ : transform().TransformPoint(anchor);
}

Vec3 HingeJoint::worldAxis() const {
    return engaged_ ? axisW_ : transform().TransformDirection(axis).Normalized();
}

// The captured pose is this joint's own transform, and PlaceBody writes it to the body, so both
// must sit on the same object.
void HingeJoint::Engage(RigidBody& body) {
    if (engaged_) return;
    engaged_ = true;
    anchorW_ = transform().TransformPoint(anchor);
    axisW_ = transform().TransformDirection(axis).Normalized();
    // A zero axis would leave nothing to turn about, so x stands in.
    if (axisW_ == Vec3{}) axisW_ = {1, 0, 0};
    baseRotation_ = transform().rotation();
    baseOffset_ = transform().position() - anchorW_;
    comOffset_ = body.worldCenterOfMass() - anchorW_;
    angle_ = 0;
    // Whatever turning the body had about the axis carries on.
    speed_ = Vec3::Dot(body.angularVelocity, axisW_);
}

// With a mass of 2 and the centre of mass 3 away from the axis, the second term adds 18.
float HingeJoint::AxisInertia(const RigidBody& body) const {
    Vec3 r = Quat::AngleAxis(angle_ * kRad2Deg, axisW_) * comOffset_;
    Vec3 perp = r - axisW_ * Vec3::Dot(r, axisW_);
    // About the hinge: about the centre of mass plus the parallel-axis term.
    return body.InertiaAbout(axisW_) + std::max(body.mass, 1e-6f) * Vec3::Dot(perp, perp);
}

void HingeJoint::ApplyImpulse(RigidBody& body, Vec3 impulse, Vec3 worldPoint) {
    // Must come first, because the lever arm below is measured from the captured anchor.
    Engage(body);
    ApplyAngularImpulse(body, Vec3::Cross(worldPoint - anchorW_, impulse));
}

void HingeJoint::ApplyAngularImpulse(RigidBody& body, Vec3 angularImpulse) {
    Engage(body);
    speed_ += Vec3::Dot(angularImpulse, axisW_) / AxisInertia(body);
}

void HingeJoint::Step(RigidBody& body, float dt, Vec3 gravity) {
    Engage(body);
    float m = std::max(body.mass, 1e-6f);
    Quat turn = Quat::AngleAxis(angle_ * kRad2Deg, axisW_);
    Vec3 r = turn * comOffset_;
    Vec3 force = gravity * (m * body.gravityScale) + body.pendingForce();
    float torque = Vec3::Dot(Vec3::Cross(r, force), axisW_);
    // The angle is not wrapped, so after a full turn the spring pulls back through all 360
    // degrees.
    if (useSpring)
        torque += spring.strength * (spring.targetAngle * kDeg2Rad - angle_) - spring.damper * speed_;
    speed_ += torque / AxisInertia(body) * dt;
    // Dividing instead of subtracting means that strong damping slows the turn but can't reverse
    // it: damping 2 over 0.02 s keeps about 96% of the speed.
    speed_ *= 1.0f / (1.0f + body.angularDamping * dt);
    // Uses the speed just updated, which keeps a spring steadier than the old speed would.
    angle_ += speed_ * dt;
    if (useLimits) {
        float lo = std::min(limits.min, limits.max) * kDeg2Rad,
              hi = std::max(limits.min, limits.max) * kDeg2Rad;
        if (angle_ < lo) {
            angle_ = lo;
            // Only a speed heading into the limit is changed; a body already on its way back keeps
            // going.
            if (speed_ < 0) speed_ = BounceOffLimit(speed_);
        } else if (angle_ > hi) {
            angle_ = hi;
            if (speed_ > 0) speed_ = BounceOffLimit(speed_);
        }
    }
    PlaceBody(body);
    Vec3 rNew = Quat::AngleAxis(angle_ * kRad2Deg, axisW_) * comOffset_;
    body.angularVelocity = axisW_ * speed_;
    // The velocity is that of the centre of mass, so its lever is taken at the new angle, after
    // any limit was applied.
    body.velocity = Vec3::Cross(body.angularVelocity, rNew);
}

float HingeJoint::BounceOffLimit(float impactSpeed) const {
    if (std::fabs(impactSpeed) * kRad2Deg < limits.bounceMinVelocity) return 0;
    // With bounciness 0.5, arriving at 40 degrees per second leaves at 20 the other way.
    return -impactSpeed * std::clamp(limits.bounciness, 0.0f, 1.0f);
}

void HingeJoint::PlaceBody(RigidBody& body) const {
    Quat turn = Quat::AngleAxis(angle_ * kRad2Deg, axisW_);
    Transform& tr = body.transform();
    tr.SetRotation((turn * baseRotation_).Normalized());
    tr.SetPosition(anchorW_ + turn * baseOffset_);
}

}  // namespace engine
