/*
 * Runs two chains of callbacks, one into a play scene and one back to the menu. Going in, the
 * chosen name is kept in level, the scene loads behind the curtain, a fade follows and
 * LoadGameMenuEnd opens the curtain. Going back, exitEnd switches screens if the menu scene is
 * already there, or else loads it and finishes in LoadMainMenuEnd. Each step captures a Ref, so a
 * chain stops quietly if the menu is destroyed on the way.
 */
#include "game/menu/MainMenu.hpp"

#include "game/flow/GameController.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/flow/TransitionGate.hpp"
#include "game/menu/MainMenuHelper.hpp"
#include "game/menu/MainMenuLevel.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

// Leaves the image as it was when the image, the PlayerInfo or the chosen arrow is missing.
void ApplyBackArrow(engine::UiImage* image) {
    PlayerInfo* p = PlayerInfo::Instance();
    if (!image || !p || !p->arrowBtn) return;
    image->sprite = p->arrowBtn;
    image->art = nullptr;  // a picture drawn as art would hide the sprite
    image->preserveAspect = true;
}

void MainMenu::Show() {
    AbstractMenu::Show();
    ApplyBackArrow(backBtn.get());
}

void MainMenu::PlayPress(const std::string& lvl) {
    level = lvl;
    StartLoadGameMenu();
}

void MainMenu::PlayPress() {
    if (SoundController* s = SoundController::Instance()) s->PlayClick();
    GameController* gc = GameController::Instance();
    if (!gc) return;
    // Overwrites any earlier choice, even with an empty name, in which case nothing is started.
    level = gc->lastScene;
    if (!level.empty()) StartLoadGameMenu();
}

void MainMenu::PlayPressNoFade(const std::string& lvl) {
    level = lvl;
    StartLoadGameMenu2();
}

// Expects level to be set beforehand; with an empty name or no controller it does nothing.
void MainMenu::StartLoadGameMenu() {
    GameController* gc = GameController::Instance();
    if (level.empty() || !gc) return;
    engine::Ref<MainMenu> self(this);
    gc->StartLoadlevelWithCurtain(SceneLoadData(level, [self] {
        if (self) self->LoadGameMenu();
    }));
}

// Differs from StartLoadGameMenu only in its callback, which leads to the shorter fade of
// LoadGameMenu2.
void MainMenu::StartLoadGameMenu2() {
    GameController* gc = GameController::Instance();
    if (level.empty() || !gc) return;
    engine::Ref<MainMenu> self(this);
    gc->StartLoadlevelWithCurtain(SceneLoadData(level, [self] {
        if (self) self->LoadGameMenu2();
    }));
}

void MainMenu::LoadGameMenu() {
    engine::Ref<MainMenu> self(this);
    TransitionGate::Fade(TransitionGate::FadeMove::InOut, [self] {
        if (self) self->LoadGameMenuEnd();
    });
}

void MainMenu::LoadGameMenu2() {
    engine::Ref<MainMenu> self(this);
    // Uses only the Out move where LoadGameMenu runs InOut; both then end in LoadGameMenuEnd.
    TransitionGate::Fade(TransitionGate::FadeMove::Out, [self] {
        if (self) self->LoadGameMenuEnd();
    });
}

void MainMenu::LoadGameMenuEnd() {
    TransitionGate::MoveCurtain(TransitionGate::CurtainMove::Open);
}

void MainMenu::OnSelcetedLevelPress(int lvl) {
    // PlayLvl takes no argument, so the number has to be stored in PlayerInfo before the call.
    if (PlayerInfo* p = PlayerInfo::Instance()) p->nextLvl = lvl;
    if (GameController* gc = GameController::Instance()) gc->PlayLvl();
}

void MainMenu::ToMainMenuWithKids() {
    engine::Ref<MainMenu> self(this);
    TransitionGate::StartCurtain(TransitionGate::CurtainMove::Close, [self](SceneLoadData sld) {
        if (self) self->exitEnd(std::move(sld));
    });
}

void MainMenu::exitEnd(SceneLoadData) {
    GameController* gc = GameController::Instance();
    if (!gc) return;
    // Already in the menu scene: changing the screen is enough and no scene is loaded.
    if (MainMenuLevel* level = MainMenuLevel::Of(gc)) {
        if (MainMenuHelper* h = level->mainMenuHelper.get()) h->GoToMain();
        return;
    }
    // The menu scene behind the curtain first; its loaded callback then brings the level object back on
    // the card screen.
    engine::Ref<MainMenu> self(this);
    gc->StartLoadlevelWithCurtain(SceneLoadData(GameController::kMainMenuScene, [self] {
        if (self) self->LoadMainMenu();
    }));
}

void MainMenu::LoadMainMenu() {
    engine::Ref<MainMenu> self(this);
    TransitionGate::Fade(TransitionGate::FadeMove::InOut, [self] {
        if (self) self->LoadMainMenuEnd();
    });
}

// Runs from the fade's callback, after the menu scene has loaded, and asks for the card level once
// the curtain move is requested.
void MainMenu::LoadMainMenuEnd() {
    TransitionGate::MoveCurtain(TransitionGate::CurtainMove::Close);
    if (GameController* gc = GameController::Instance()) gc->ToMainMenuCardsLvl();
}

}  // namespace game
