// The interface service: owns the interface dispatcher and forwards menu requests to the registry.
#pragma once

#include "engine/ui/ui_events.hpp"
#include "game/core/Singleton.hpp"
#include "game/flow/AbstractMenu.hpp"
#include "game/flow/BaseEventData.hpp"

namespace game {

class GUIController : public Singleton<GUIController> {
    ENGINE_COMPONENT(GUIController)
  public:
    engine::Ref<engine::UiEventDispatcher> eventSystem;  // may be absent
    engine::Ref<engine::GameObject> autoPlay;

    void ShowMenu(MenuListID id, bool hideOthers) { AbstractMenu::ShowMenu(id, hideOthers); }
    AbstractMenu* GetMenu(MenuListID id) { return AbstractMenu::GetMenu(id); }
    void SetEventSystemActive(bool isActive);
    bool IsEventSystemActive() const;
    // A new event payload bound to the interface dispatcher (none when it is absent).
    BaseEventData BuildBaseEventData() const { return BaseEventData{eventSystem}; }
    void OnClickSoundPlay();
    void AppQuit();
    void AfterInitInstance() override;

  protected:
    void OnActivate() override;

  private:
    bool hidOnFirstActivation_ = false;
};

}  // namespace game
