// The interface event dispatcher: turns this frame's touches into button presses, releases and clicks.
// Only the current dispatcher (the first active, enabled one) works; switching it off (SetEnabled
// false, or the static SetInputEnabled) stops every button from reacting until it is switched on.
// The pointer-over-interface test works whether or not a dispatcher is on.
#pragma once

#include <map>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class UiButton;
class UiGraphic;

class UiEventDispatcher : public Component {
    ENGINE_COMPONENT(UiEventDispatcher)
  public:
    // The working dispatcher, or nullptr when none is active and enabled.
    static UiEventDispatcher* current();
    // Switches every dispatcher of the loaded scenes on or off.
    static void SetInputEnabled(bool on);
    static bool inputEnabled() { return current() != nullptr; }

    // Whether the primary pointer (fingerId < 0) or that finger is over an interface element.
    static bool IsPointerOverUi(int fingerId = -1);
    // The topmost interface element at a screen point (pixels from the lower-left), or nullptr.
    static UiGraphic* ElementAt(Vec2 screen);

  protected:
    void OnFrame() override;
    void OnDeactivate() override;

  private:
    std::map<int, Ref<UiButton>> pressed_;  // finger id -> the button it pressed
};

}  // namespace engine
