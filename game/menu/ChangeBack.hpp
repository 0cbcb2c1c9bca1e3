// Alternating backgrounds: on its first activation flips the run-wide flag and shows back1 (flag now on)
// or back2 (off), so consecutive scenes alternate their backgrounds.
#pragma once

#include "engine/scene/game_object.hpp"
#include "game/menu/ControlBack.hpp"

namespace game {

class ChangeBack : public engine::Component {
    ENGINE_COMPONENT(ChangeBack)
  public:
    engine::Ref<engine::GameObject> back1;
    engine::Ref<engine::GameObject> back2;

  protected:
    void OnActivate() override {
        if (activatedOnce_) return;
        activatedOnce_ = true;
        ControlBack::ChangeCounter();
        bool first = ControlBack::GetCounter();
        if (engine::GameObject* b = back1.get()) b->SetActive(first);
        if (engine::GameObject* b = back2.get()) b->SetActive(!first);
    }

  private:
    bool activatedOnce_ = false;
};

}  // namespace game
