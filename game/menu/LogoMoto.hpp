// The logo hides while a menu panel (a DelayEnable object) is shown and comes back when one becomes active.
#pragma once

#include "engine/scene/component.hpp"
#include "game/menu/DelayEnable.hpp"

namespace game {

class LogoMoto : public engine::Component {
    ENGINE_COMPONENT(LogoMoto)
  public:
    void MenuOn() { gameObject().SetActive(true); }
    void MenuOff() { gameObject().SetActive(false); }

    ~LogoMoto() override {
        // The handlers outlive activation on purpose (an inactive logo still listens for MenuOn); drop them
        // with the component so no list keeps a dead subscriber.
        DelayEnable::MenuOn.Remove(this);
        DelayEnable::MenuOff.Remove(this);
    }

  protected:
    void OnActivate() override {
        DelayEnable::MenuOn.Remove(this);
        DelayEnable::MenuOff.Add(this, [this] { MenuOff(); });
    }
    void OnDeactivate() override {
        DelayEnable::MenuOn.Add(this, [this] { MenuOn(); });
        DelayEnable::MenuOff.Remove(this);
    }
};

}  // namespace game
