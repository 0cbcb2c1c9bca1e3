/*
 * Starts the menu's music and fade on the level's first frame, and passes menu requests and
 * queries to the helper, tolerating a missing one. The static first-start flag outlives each level
 * object, so the Out fade runs here once per process.
 */
#include "game/menu/MainMenuLevel.hpp"

#include "game/flow/FadePlane.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/TransitionGate.hpp"
#include "game/menu/MainMenuHelper.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

void MainMenuLevel::OnFirstFrame() {
    if (SoundController* sound = SoundController::Instance()) sound->SwitchBackground(music, false);
    GameController* gc = GameController::Instance();
    FadePlane* fade = gc ? gc->fadePlane.get() : nullptr;
    if (!fade) return;
    fade->FadeInInstantly();
    // Cleared only past the fade-plane check, so a load without a plane leaves the flag set for
    // the next one.
    if (isFirstStart) {
        TransitionGate::Fade(TransitionGate::FadeMove::Out);
        isFirstStart = false;
    }
}

void MainMenuLevel::GoToCardsInstrantly() {
    if (MainMenuHelper* helper = mainMenuHelper.get()) helper->GoToCardsInstrantly();
}

bool MainMenuLevel::IsMainScreenShown() const {
    MainMenuHelper* helper = mainMenuHelper.get();
    return helper && helper->menuShow == MENUTYPE::MAIN;
}

MainMenuLevel* MainMenuLevel::Of(const GameController* gc) {
    return gc ? dynamic_cast<MainMenuLevel*>(gc->mainMenuLevel.get()) : nullptr;
}

}  // namespace game
