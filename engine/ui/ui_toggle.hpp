// Toggles: an on/off switch of the interface. A click on a button of the same object flips it; its
// graphic (a check mark) shows while it is on, and onValueChanged hears every change.
#pragma once

#include <functional>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

class UiToggle : public Component {
    ENGINE_COMPONENT(UiToggle)
  public:
    Ref<GameObject> graphic;  // shown while on
    std::function<void(bool)> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);

  protected:
    void OnCreate() override;

  private:
    bool isOn_ = false;
};

}  // namespace engine
