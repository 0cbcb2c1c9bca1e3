/*
 * Every change of state runs through SetIsOn, the button's click included, so the graphic and the
 * handler follow whichever way it came.
 */
#include "engine/ui/ui_toggle.hpp"

#include "engine/ui/ui_button.hpp"

namespace engine {

void UiToggle::SetIsOn(bool on) {
    // Set even when the state stays the same, which brings a newly assigned graphic into line.
    if (GameObject* g = graphic.get()) g->SetActive(on);
    if (on == isOn_) return;
    isOn_ = on;
    if (onValueChanged) {
        auto fn = onValueChanged;  // the handler may replace itself
        fn(on);
    }
}

void UiToggle::OnCreate() {
    if (GameObject* g = graphic.get()) g->SetActive(isOn_);
    if (auto* button = gameObject().GetComponent<UiButton>()) {
        Ref<UiToggle> self(this);
        button->onClick.AddListener([self] {
            if (self) self->SetIsOn(!self->isOn());
        });
    }
}

}  // namespace engine
