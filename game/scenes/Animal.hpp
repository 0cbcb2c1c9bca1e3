// The vehicle character. This holds its settings; its animated tap reactions grow with the play scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "game/input/TappedObject.hpp"

namespace game {

// HidePlate.hpp includes this header, so including it back would form a cycle; a Ref needs only
// the declared name here.
class HidePlate;

class Animal : public TappedObject {
    ENGINE_COMPONENT(Animal)
  public:
    // Shared by all instances and read once in OnCreate, so a change reaches only characters
    // created after it.
    static inline int maxAnimalSize = 5;

    std::string runAnimationName;
    std::vector<std::string> skins;
    std::vector<std::string> actionsAnimNames{"action"};
    std::string actionIdleName = "idle";
    bool initWithRndSkin = true;
    bool startWithIdle = true;
    engine::Ref<HidePlate> parentPlate;
    int size = 1;
    std::string soundPrefix;
    std::string soundPath;
    std::string animalName;
    std::string foldername;
    std::string gameRelated;
    float fixScale = 1;

    int waTapped() const { return waTapped_; }
    const std::string& SoundPrefix() const { return soundPrefix; }
    const std::string& AnimalName() const { return animalName; }
    int Size() const { return size; }
    void RunActionAnim() {}

  protected:
    void OnCreate() override {
        // Caps the size in place: with the default limit, 7 becomes 5 and 3 stays 3.
        if (size > maxAnimalSize) size = maxAnimalSize;
        waTapped_ = 0;
        // Scales width and height alike and keeps depth at 1.
        transform().SetLocalScale({fixScale, fixScale, 1});
    }
    int waTapped_ = 0;
};

}  // namespace game
