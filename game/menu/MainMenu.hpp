// The main-menu overlay (MAIN): starts play scenes behind the curtain and shows the chosen back arrow.
#pragma once

#include <string>

#include "engine/ui/ui_image.hpp"
#include "game/core/PlayLauncher.hpp"
#include "game/flow/AbstractMenu.hpp"
#include "game/flow/SceneLoadData.hpp"

namespace game {

class MainMenu : public AbstractMenu, public PlayLauncher {
    ENGINE_COMPONENT(MainMenu)
  public:
    engine::Ref<engine::UiImage> backBtn;
    std::string level;

    MainMenu() { menuID = MenuListID::MAIN; }

    void Show() override;
    void PlayPress(const std::string& lvl);
    // Starts the last scene again (nothing when there is none).
    void PlayPress();
    void PlayPressNoFade(const std::string& lvl) override;
    void StartLoadGameMenu();
    void StartLoadGameMenu2();
    void LoadGameMenu();
    void LoadGameMenu2();
    void LoadGameMenuEnd();
    void OnSelcetedLevelPress(int lvl);
    void ToMainMenuWithKids();
    void exitEnd(SceneLoadData sld);
    void LoadMainMenu();
    void LoadMainMenuEnd();
};

// Shows the player's chosen back arrow on an image (nothing before the record has one).
void ApplyBackArrow(engine::UiImage* image);

}  // namespace game
