// Shows the developers' test switch on the toggle of its object when it starts.
#pragma once

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_toggle.hpp"
#include "game/debug/TEST.hpp"

namespace game {

class TEST2 : public engine::Component {
    ENGINE_COMPONENT(TEST2)
  public:
    engine::Ref<engine::GameObject> obj;  // not used

  protected:
    void OnFirstFrame() override {
        auto* toggle = gameObject().GetComponent<engine::UiToggle>();
        if (!toggle) return;
        if (TEST::value && !toggle->isOn()) {
            toggle->SetIsOn(true);
            TEST::value = !TEST::value;
        }
        if (!TEST::value && toggle->isOn()) {
            toggle->SetIsOn(false);
            TEST::value = !TEST::value;
        }
    }
};

}  // namespace game
