/*
 * Turns gravity, forces and impulses into motion, one fixed step at a time. Forces add up in
 * force_ until Step spends them, while impulses change the velocities at once. An enabled hinge on
 * the object takes over both impulses and steps, and a kinematic body ignores them. The centre of
 * mass comes from the current collider and transform at each call, and so does the inertia unless
 * it is set by hand.
 */
#include "engine/physics/rigid_body.hpp"

#include <cmath>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

void RigidBody::OnCreate() {
    Physics::EnsureAttached();
}

HingeJoint* RigidBody::hinge() const {
    HingeJoint* h = gameObject().GetComponent<HingeJoint>();
    return h && h->enabled() ? h : nullptr;
}

void RigidBody::AddForce(Vec3 force) {
    force_ += force;
}

void RigidBody::AddImpulse(Vec3 impulse) {
    AddImpulseAtPosition(impulse, worldCenterOfMass());
}

void RigidBody::AddImpulseAtPosition(Vec3 impulse, Vec3 worldPoint) {
    if (isKinematic) return;
    if (HingeJoint* h = hinge()) {
        h->ApplyImpulse(*this, impulse, worldPoint);
        return;
    }
    // Mass 2 and an impulse of (4, 0, 0) one metre above the centre add 2 m/s along x; r is (0, 1,
    // 0), so the angular impulse is (0, 0, -4). At the centre r is zero and no spin is added.
    velocity += impulse / SafeMass();
    Vec3 r = worldPoint - worldCenterOfMass();
    AddAngularImpulse(Vec3::Cross(r, impulse));
    if (planar) velocity.z = 0;
}

void RigidBody::AddAngularImpulse(Vec3 angularImpulse) {
    if (isKinematic) return;
    if (HingeJoint* h = hinge()) {
        h->ApplyAngularImpulse(*this, angularImpulse);
        return;
    }
    if (planar) angularImpulse = {0, 0, angularImpulse.z};
    float len = angularImpulse.Length();
    // A zero impulse has no axis, and dividing by its length would give NaN.
    if (len < 1e-12f) return;
    angularVelocity += angularImpulse / InertiaAbout(angularImpulse / len);
}

Vec3 RigidBody::worldCenterOfMass() const {
    const GameObject& go = gameObject();
    if (auto* box = go.GetComponent<BoxCollider>()) return transform().TransformPoint(box->center);
    if (auto* c2 = go.GetComponent<Collider2D>()) return transform().TransformPoint(Vec3(c2->offset));
    return transform().position();
}

float RigidBody::InertiaAbout(Vec3 worldAxis) const {
    if (inertia > 0) return inertia;
    float m = SafeMass();
    Vec3 a = worldAxis.Normalized();
    Quat rot = transform().rotation();
    Vec3 ws = transform().worldScale();
    Vec3 s;
    const GameObject& go = gameObject();
    if (auto* box = go.GetComponent<BoxCollider>()) {
        s = Vec3::Scale(box->size, ws);
    } else if (auto* b2 = go.GetComponent<BoxCollider2D>()) {
        s = Vec3::Scale(Vec3(b2->size), ws);
    } else if (auto* c = go.GetComponent<CircleCollider2D>()) {
        float r = c->radius * std::max(std::fabs(ws.x), std::fabs(ws.y));
        // A disc: m r²/2 about its face normal, m r²/4 about a diameter.
        float along = Vec3::Dot(a, rot * Vec3{0, 0, 1});
        float i = m * r * r * (0.25f + 0.25f * along * along);
        return i > 1e-6f ? i : 1e-6f;
    } else {
        return 0.1f * m;  // no shape to go by: a small, sensible lump
    }
    // A solid box about an axis through its centre: the principal moments weighted by the axis.
    Vec3 e[3] = {rot * Vec3{1, 0, 0}, rot * Vec3{0, 1, 0}, rot * Vec3{0, 0, 1}};
    float sx2 = s.x * s.x, sy2 = s.y * s.y, sz2 = s.z * s.z;
    // For m 12 and sides 1, 2 and 3 these are 13, 10 and 5; an axis along the box's own z picks
    // out the 5.
    float principal[3] = {m * (sy2 + sz2) / 12, m * (sx2 + sz2) / 12, m * (sx2 + sy2) / 12};
    float i = 0;
    for (int k = 0; k < 3; ++k) {
        float c = Vec3::Dot(a, e[k]);
        i += principal[k] * c * c;
    }
    return i > 1e-6f ? i : 1e-6f;
}

void RigidBody::Step(float dt, Vec3 gravity) {
    if (isKinematic) {
        // Dropped, so that forces gathered while kinematic don't act once the body is dynamic
        // again.
        force_ = {};
        if (HingeJoint* h = hinge()) h->Release();
        return;
    }
    if (HingeJoint* h = hinge()) {
        h->Step(*this, dt, gravity);
        force_ = {};
        return;
    }
    float m = SafeMass();
    // Semi-implicit Euler: velocities first, then positions with the new velocities.
    velocity += (gravity * gravityScale + force_ / m) * dt;
    // For damping of zero or more the factor stays between 0 and 1, so strong damping slows the
    // body but can't reverse it: 5 at 0.02 s gives 1/1.1, about 0.91.
    velocity *= 1.0f / (1.0f + linearDamping * dt);
    angularVelocity *= 1.0f / (1.0f + angularDamping * dt);
    if (planar) {
        velocity.z = 0;
        angularVelocity = {0, 0, angularVelocity.z};
    }
    force_ = {};

    Transform& tr = transform();
    Vec3 comOld = worldCenterOfMass();
    // Taken before the transform changes: the body turns about its centre of mass, so its origin
    // must swing round that point by the same turn.
    Vec3 originOffset = tr.position() - comOld;
    float w = angularVelocity.Length();
    Quat turn = w > 1e-9f ? Quat::AngleAxis(w * dt * kRad2Deg, angularVelocity / w) : Quat::Identity();
    Vec3 comNew = comOld + velocity * dt;
    tr.SetRotation((turn * tr.rotation()).Normalized());
    tr.SetPosition(comNew + turn * originOffset);
}

}  // namespace engine
