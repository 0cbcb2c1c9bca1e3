// A plate drawn at its rectangle's own size, after the sizes of the frame are set, so its rounded corners
// stay round however wide the rectangle grows. Content gives the drawing.
#pragma once

#include <functional>
#include <memory>

#include "engine/art/art.hpp"
#include "engine/scene/component.hpp"

namespace game {

class RoundedPlate : public engine::Component {
    ENGINE_COMPONENT(RoundedPlate)
  public:
    // The plate at a size in canvas units.
    std::function<std::shared_ptr<engine::Art>(engine::Vec2 size)> draw;

  protected:
    void OnAfterFrame() override;

  private:
    engine::Vec2 drawn_{-1, -1};
};

}  // namespace game
