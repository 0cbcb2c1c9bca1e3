// One lane of the main menu's parade: now and then one of its vehicles crosses from fromX to toX, bouncing
// a little, wheels rolling and rotors spinning; then the lane rests a while. Content builds the riders
// from the vehicles' parts.
#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/vehicles/PartMotion.hpp"

namespace game {

class MenuParade : public engine::Component {
    ENGINE_COMPONENT(MenuParade)
  public:
    struct Part {
        engine::Ref<engine::GameObject> object;
        PartMotion motion = PartMotion::Fixed;
    };
    struct Rider {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> body;
        std::vector<Part> parts;
    };
    std::vector<Rider> riders;
    float fromX = -13.5f, toX = 13.5f;  // just beyond the edges of a 21:9 screen
    float speed = 3;                    // units a second
    float firstWait = 0;                // before the first crossing
    float minPause = 2, maxPause = 5;
    float bounce = 0.05f;  // how high the body bounces
    float glide = 0;       // how far a flyer rises and sinks on its way

  protected:
    void OnActivate() override;
    void OnFrame() override;

  private:
    void Start();
    void Move(Part& part, float t) const;

    float wait_ = 0, x_ = 0;
    int current_ = -1, last_ = -1;
};

}  // namespace game
