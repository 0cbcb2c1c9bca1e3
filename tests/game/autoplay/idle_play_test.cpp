// The automatic tap of a play scene: a standing plate first, and a vehicle once every plate has fallen.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/autoplay/IdlePlay.hpp"
#include "game/hideseek/HidePlate.hpp"
#include "game/hideseek/SceneController.hpp"
#include "game/vehicles/Animal.hpp"
#include "tests/game/flow/flow_fixture.hpp"

using namespace flow_test;

namespace {

// Sets up a play scene with one vehicle and an automatic player, then checks which target the
// automatic tap picks. A plate's standing or fallen state is carried only by its body's
// isKinematic flag, so a test changes it by setting that flag. ShowAction is called directly, and
// its effect is read right after it from WasTapped and waTapped.
class IdlePlayTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        MakeController();
        Frames(3);
        GameObject::Create("SceneController")->AddComponent<SceneController>();
        auto* a = GameObject::Create("Vehicle")->AddComponent<Animal>();
        a->actionsAnimNames.clear();  // no rig here: reacting only counts
        a->startWithIdle = false;
        vehicle = a;
        idle = GameObject::Create("AutoPlay")->AddComponent<IdlePlay>();
        Frames(1);
    }
    // The rigid body sits on a child, so whoever changes the plate's state later reaches it
    // through GetComponentInChildren.
    HidePlate* Plate(bool standing) {
        GameObject* root = GameObject::Create("Plate");
        auto* plate = root->AddComponent<HidePlate>();
        GameObject* body = GameObject::Create("Body", &root->transform());
        body->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
        body->AddComponent<RigidBody>()->isKinematic = standing;
        return plate;
    }
    Ref<Animal> vehicle;
    Ref<IdlePlay> idle;
};

TEST_F(IdlePlayTest, TheAutomaticTapGoesToAStandingPlateFirstThenToAVehicle) {
    // The fallen plate is created first, so a search that took simply the first plate it met in
    // creation order would fail here.
    HidePlate* fallen = Plate(false);
    HidePlate* standing = Plate(true);
    Frames(1);
    idle->ShowAction();
    EXPECT_TRUE(standing->WasTapped());
    EXPECT_FALSE(fallen->WasTapped()) << "a fallen plate is never chosen";
    EXPECT_EQ(vehicle->waTapped(), 0);

    standing->gameObject().GetComponentInChildren<RigidBody>()->isKinematic = false;  // it has fallen
    idle->ShowAction();
    EXPECT_GE(vehicle->waTapped(), 1) << "with every plate fallen the tap goes to the vehicle";
}

}  // namespace
