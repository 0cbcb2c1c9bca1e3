/*
 * Alternates the board between a kinematic standing phase and a dynamic falling phase. The body's
 * own isKinematic flag is the state, and one clock, restarted at each switch, times both phases.
 * The pose stored at creation is the one every reset returns to.
 */
#include "game/testscenes/FallingBoardDemo.hpp"

#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

void FallingBoardDemo::OnCreate() {
    standPos_ = transform().position();
    standRot_ = transform().rotation();
}

void FallingBoardDemo::OnFrame() {
    auto* body = gameObject().GetComponent<engine::RigidBody>();
    if (!body) return;
    clock_ += static_cast<float>(engine::Time::deltaTime());
    if (body->isKinematic && clock_ >= standFor) {
        // The body must be dynamic before the push, since a kinematic body does not respond to
        // impulses.
        body->SetKinematic(false);
        engine::Vec3 top = transform().TransformPoint({0, 3, 0});
        body->AddImpulseAtPosition({0, 0, -1.5f}, top);
        clock_ = 0;
    } else if (!body->isKinematic && clock_ >= lieFor) {
        body->SetKinematic(true);
        // Cleared so that the next release starts from rest and does not carry over the last
        // fall's motion.
        body->velocity = {};
        body->angularVelocity = {};
        if (auto* hinge = gameObject().GetComponent<engine::HingeJoint>()) hinge->Release();
        transform().SetPosition(standPos_);
        transform().SetRotation(standRot_);
        clock_ = 0;
    }
}

}  // namespace game
