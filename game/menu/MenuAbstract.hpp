// An animated panel: shows and hides with the clips "ShowUp" and "HideUp" when it has a clip player,
// otherwise by switching its object on and off.
#pragma once

#include "engine/anim/animation_player.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class MenuAbstract : public engine::Component {
    ENGINE_COMPONENT(MenuAbstract)
  public:
    engine::Ref<engine::AnimationPlayer> menuAnimations;  // may be absent

    virtual void OnAwake() {}
    virtual void HideUp() {
        if (engine::AnimationPlayer* a = menuAnimations.get())
            a->Play("HideUp");
        else
            gameObject().SetActive(false);
    }
    virtual void ShowUp() {
        if (engine::AnimationPlayer* a = menuAnimations.get())
            a->Play("ShowUp");
        else
            gameObject().SetActive(true);
    }

  protected:
    void OnCreate() override {
        menuAnimations = gameObject().GetComponent<engine::AnimationPlayer>();
        OnAwake();
    }
};

}  // namespace game
