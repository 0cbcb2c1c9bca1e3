// A hide-and-seek plate (a bush, a crate, a haystack): vehicles hide under it and smaller plates may lie
// on top of it. Its body is a child with a RigidBody and a box; the first frame hinges the body at its
// bottom edge, and a tap (or another plate running into it) lets the body fall on its face.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/input/TapCover.hpp"
#include "game/vehicles/Animal.hpp"

namespace engine {
class ArtDrawer;
class AudioSource;
}  // namespace engine

namespace game {

class HidePlate : public TapCover {
    ENGINE_COMPONENT(HidePlate)
  public:
    engine::Ref<engine::RigidBody> myRigitBody;
    std::vector<engine::Ref<engine::BoxCollider>> myColliders;
    float fallStartForce = -2.5f;
    bool addHingeAutoJoint = true;
    int animalMaxSize = 5;
    float contentZShift = 0;
    std::vector<engine::Ref<Animal>> attachedAnimals;
    bool wasTapped = false;
    float baseH = 0;
    engine::Vec3 cachedPos;
    bool isSceneObject = true;
    std::vector<engine::Ref<HidePlate>> topPlates;
    std::vector<engine::Ref<HidePlate>> topPlatesCachedIdx;
    // How much of its speed the fallen plate keeps when it hits the ground (the hinge's lower limit).
    float limitBounciness = 0.3f;
    // The draw order a vehicle's own drawers are raised to (never lowered) when this plate falls: above the
    // plates, so a standing neighbour that overlaps it cannot keep a found vehicle half hidden.
    int foundVehicleOrder = 11;
    // Seconds over which a fallen plate's pictures fade away (0 keeps them): a cloud lying flat would
    // read as a white streak.
    float fadeAfterFall = 0;

    int Size() const { return animalMaxSize; }
    bool WasTapped() const override { return wasTapped; }
    int attachedAnimalCount() const { return static_cast<int>(attachedAnimals.size()); }
    Animal* firstAnimalAttached() const {
        return attachedAnimals.empty() ? nullptr : attachedAnimals.front().get();
    }
    // A top plate that still lies on this one (alive and not fallen).
    bool HasPlateOnTop() const {
        for (const auto& p : topPlates)
            if (p && !p->WasTapped()) return true;
        return false;
    }

    // Top plates it still keeps (the fallen ones are dropped at its next tap): a vehicle under it waits
    // for the tap that finds none, which is the tap that makes the plate itself fall.
    bool HasTopPlates() const override { return !topPlates.empty(); }
    // The highest top edge (world y) of the boxes among its children; the lowest float without one.
    float TopHeight() const;
    // A sound, then: the last standing top plate is tapped instead, or the plate falls. Also the
    // automatic tap of idle play.
    void OnTap() override;

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Fall();
    void PlayOwnSound();
    void OnPlateContact(engine::GameObject& other);

    float fadedFor = 0;
    // Lists filled by the lookups above, kept from call to call (a fade asks every frame).
    mutable std::vector<engine::BoxCollider*> boxes_;
    std::vector<engine::ArtDrawer*> arts_;
    std::vector<engine::AudioSource*> sources_;
};

}  // namespace game
