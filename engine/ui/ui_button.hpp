// Buttons: react to touches on their object's interface graphics (or their children's). A press runs
// onPress; lifting the finger runs onRelease, and onClick when the finger is still over the button.
// Not interactable: touches stop at the button and nothing runs. The graphic dims while pressed.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace engine {

// A list of handlers without arguments.
class UiEvent {
  public:
    void AddListener(std::function<void()> fn) { handlers_.push_back(std::move(fn)); }
    void RemoveAllListeners() { handlers_.clear(); }
    int listenerCount() const { return static_cast<int>(handlers_.size()); }
    void Invoke() const;

  private:
    std::vector<std::function<void()>> handlers_;
};

class UiButton : public Component {
    ENGINE_COMPONENT(UiButton)
  public:
    UiEvent onClick, onPress, onRelease;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.7f, 0.7f, 0.7f, 0.6f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool pressed() const { return pressCount_ > 0; }

    // The dispatcher's side.
    void Press();
    void Release(bool click);
    // Forgets presses without any callback (the dispatcher was switched off).
    void CancelPress();

  protected:
    void OnActivate() override { ApplyTint(); }
    void OnDeactivate() override;

  private:
    void ApplyTint();
    bool interactable_ = true;
    int pressCount_ = 0;
};

}  // namespace engine
