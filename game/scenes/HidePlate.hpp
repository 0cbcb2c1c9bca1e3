// A hide-and-seek plate: vehicles hide under it and smaller plates may lie on top of it. This holds
// what the name banner reads (its vehicles, its top plates, whether it has fallen); the falling plate
// itself grows with the hide-and-seek scenes.
#pragma once

#include <vector>

#include "game/input/TappedObject.hpp"
#include "game/scenes/Animal.hpp"

namespace game {

class HidePlate : public TappedObject {
    ENGINE_COMPONENT(HidePlate)
  public:
    std::vector<engine::Ref<Animal>> attachedAnimals;
    bool wasTapped = false;
    std::vector<engine::Ref<HidePlate>> topPlates;

    bool WasTapped() const { return wasTapped; }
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
};

}  // namespace game
