/*
 * Counts the presses held on a button, tints the graphics of its object from that count and the
 * interactable flag, and runs the listener lists. Count and tint are brought up to date before the
 * listeners run, because a listener may change or destroy the button.
 */
#include "engine/ui/ui_button.hpp"

#include "engine/scene/game_object.hpp"

namespace engine {

void UiEvent::Invoke() const {
    // A copy: a handler may add or remove handlers of this very list.
    auto handlers = handlers_;
    for (auto& h : handlers)
        if (h) h();
}

void UiButton::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressCount_ = 0;
    ApplyTint();
}

void UiButton::ApplyTint() {
    Color t = !interactable_ ? disabledTint : pressCount_ > 0 ? pressedTint : Color::White();
    for (UiGraphic* g : gameObject().GetComponents<UiGraphic>()) g->stateTint = t;
}

void UiButton::Press() {
    ++pressCount_;
    ApplyTint();
    onPress.Invoke();
}

void UiButton::Release(bool click) {
    if (pressCount_ > 0) --pressCount_;
    // An onRelease handler may destroy this button, so self is tested before interactable_ is
    // read.
    Ref<UiButton> self(this);
    ApplyTint();
    onRelease.Invoke();
    if (click && self && interactable_) onClick.Invoke();
}

void UiButton::CancelPress() {
    pressCount_ = 0;
    ApplyTint();
}

void UiButton::OnDeactivate() {
    pressCount_ = 0;
    ApplyTint();
}

}  // namespace engine
