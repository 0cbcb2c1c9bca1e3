// Raises the scene-wide MenuOn when its object becomes active and MenuOff when it becomes inactive.
#pragma once

#include "engine/scene/component.hpp"
#include "game/core/CallbackList.hpp"
#include "game/core/GameEvents.hpp"

namespace game {

class DelayEnable : public engine::Component {
    ENGINE_COMPONENT(DelayEnable)
  public:
    static inline CallbackList<> MenuOn;
    static inline CallbackList<> MenuOff;

  protected:
    void OnActivate() override { GameEvents::Send(MenuOn); }
    void OnDeactivate() override { GameEvents::Send(MenuOff); }
};

}  // namespace game
