// Base of everything that reacts to a tap.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class TappedObject : public engine::Component {
    ENGINE_COMPONENT(TappedObject)
  public:
    virtual void OnTap() {}
};

}  // namespace game
