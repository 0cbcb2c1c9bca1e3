// The vehicle gallery's motion: bounces the bodies and moves every part the way its motion says.
#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/vehicles/PartMotion.hpp"

namespace game {

class GalleryDirector : public engine::Component {
    ENGINE_COMPONENT(GalleryDirector)
  public:
    struct Moving {
        engine::Ref<engine::GameObject> object;
        PartMotion motion;
        float phase;
    };
    std::vector<Moving> parts;
    std::vector<engine::Ref<engine::GameObject>> bodies;

  protected:
    void OnFrame() override;
};

}  // namespace game
