// The in-game overlay (GAME): the back button (held for pauseWaitDuration seconds while the pause lock
// is on, with a ring showing the hold), the next-scene control that slides in from the side, and the
// sound-debug reload.
#pragma once

#include "engine/scene/routine.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/core/NextSceneControl.hpp"
#include "game/flow/AbstractMenu.hpp"
#include "game/flow/BaseEventData.hpp"
#include "game/flow/SceneLoadData.hpp"
#include "game/scenery/BindCircleForImage.hpp"

namespace game {

class GameMenu : public AbstractMenu, public NextSceneControl {
    ENGINE_COMPONENT(GameMenu)
  public:
    static constexpr float kNextRestX = 360, kNextRestFactor = 0.1f;
    static constexpr float kNextShownX = -25, kNextShownFactor = 0.2f;

    // Settings.
    engine::Ref<BindCircleForImage> bindCircleForImage;
    engine::Ref<engine::GameObject> circleIndicateHolder;
    engine::Ref<engine::UiImage> backBtn;
    engine::Ref<engine::UiRect> nextRun;
    float pauseWaitDuration = 1.5f;

    // Run-time state.
    bool isNext = false;
    bool isPauseDownPress = false;
    float pauseTime = 0;

    GameMenu() { menuID = MenuListID::GAME; }

    void Show() override;
    void OfferNext(bool offered) override { isNext = offered; }
    void PauseDown(const BaseEventData& bd = {});
    void PauseUp(const BaseEventData& bd = {});
    void OnMenu();
    void exitEnd(SceneLoadData sld);
    void LoadMainMenu();
    void LoadMainMenuEnd();
    void Reload();

  protected:
    void OnFrame() override;

  private:
    void ShowIndicator(bool on);
    engine::Routine ReloadRoutine();
    bool leaving_ = false;  // one leave per showing: a second would be refused by the closing curtain
};

}  // namespace game
