#include "game/menu/MainMenuLevel.hpp"

#include "game/flow/FadePlane.hpp"
#include "game/flow/GameController.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

void MainMenuLevel::OnFirstFrame() {
    if (SoundController* sound = SoundController::Instance()) sound->SwitchBackground(music, false);
    GameController* gc = GameController::Instance();
    FadePlane* fade = gc ? gc->fadePlane.get() : nullptr;
    if (!fade) return;
    fade->FadeInInstantly();
    if (isFirstStart) {
        fade->FadeOut();
        isFirstStart = false;
    }
}

}  // namespace game
