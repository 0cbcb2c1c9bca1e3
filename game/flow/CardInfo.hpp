// One entry of the vehicle table.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"

namespace game {

class Animal;

struct CardInfo {
    std::string name;
    int index = 0;
    int puzzles = 0;
    std::shared_ptr<engine::Texture> cardTex;
    engine::Ref<Animal> vehicleTemplate;  // a template prototype's character
    engine::Ref<Animal> secondVehicleTemplate;
    std::string secondVehicleTemplateName;
};

}  // namespace game
