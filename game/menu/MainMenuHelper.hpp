// Switches the main menu's screens (main, card tablet, find-the-same, jigsaw) without a scene change.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/flow/MenuListID.hpp"
#include "game/flow/SceneLoadData.hpp"

namespace game {

class MainMenuHelper : public engine::Component {
    ENGINE_COMPONENT(MainMenuHelper)
  public:
    static constexpr const char* kGatePopUp = "ParrentProtection";
    static constexpr const char* kOptionsPopUp = "OptionPopUp";

    engine::Ref<engine::GameObject> mainMenuObject;
    engine::Ref<engine::GameObject> cardMenuObject;
    engine::Ref<engine::GameObject> findSameMenuObject;
    engine::Ref<engine::GameObject> puzzleLevel;
    MENUTYPE menuShow = MENUTYPE::MAIN;

    void ShowMain();
    void GoToCards();
    void GoToCardsInstrantly();
    void ShowCard();
    void GoToPuzzleFindSame();
    void ShowFindSame(SceneLoadData sld = {});
    void GoToBuildPuzzleLevel();
    void ShowPuzzleLevel(SceneLoadData sld = {});
    // Through the parental gate to the options.
    void GoToOptions();
    void ShowOptionMenu();
    // On the main screen: through the parental gate to the quit confirmation; elsewhere back to the
    // main screen.
    void GoToMain();
    void OnClickSoundPlay();

  protected:
    void OnCreate() override { ShowMain(); }

  private:
    void ShowOnly(engine::GameObject* screen);
};

}  // namespace game
