// Builds a hide-and-seek scene when it is created: vehicles from "Animals/<sceneName>/" and "Animals/all/"
// hide under plates at some of its places (the first place always, the card tablet's vehicle first of
// all), smaller plates lie in front of some of them; every frame it tells the in-game menu whether every
// hidden vehicle has been found.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "game/hideseek/HidePlate.hpp"
#include "game/hideseek/SpawnPoint.hpp"
#include "game/vehicles/Animal.hpp"

namespace game {

class SpawnGenerator : public engine::Component {
    ENGINE_COMPONENT(SpawnGenerator)
  public:
    static constexpr int kSizeClasses = 6;

    // Settings.
    std::vector<engine::Ref<HidePlate>> hidePlates;  // template prototypes' plates
    std::string sceneName;
    std::vector<SpawnPoint> preDefSpoints;

    // Run-time state.
    std::vector<engine::Ref<Animal>> hideAnimals;
    std::vector<SpawnPoint> spoints;
    std::array<std::vector<engine::Ref<HidePlate>>, kSizeClasses> plateBySize;
    std::vector<engine::Ref<Animal>> spawnedAnimals;
    struct {
        engine::Vec2 min, max;
    } spawnRect;  // editor drawing only
    int debugAnimCount = 0;

    // Every hidden vehicle has reacted at least once (true when none hides).
    bool AllFound() const;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void FillPlaces();
    Animal* CreateVehicle(const Animal& prototype);
    HidePlate* CreatePlate(int sizeClass);
};

}  // namespace game
