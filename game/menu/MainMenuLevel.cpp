#include "game/menu/MainMenuLevel.hpp"

#include "game/flow/FadePlane.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/TransitionGate.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

void MainMenuLevel::OnFirstFrame() {
    if (SoundController* sound = SoundController::Instance()) sound->SwitchBackground(music, false);
    GameController* gc = GameController::Instance();
    FadePlane* fade = gc ? gc->fadePlane.get() : nullptr;
    if (!fade) return;
    fade->FadeInInstantly();
    if (isFirstStart) {
        TransitionGate::Fade(TransitionGate::FadeMove::Out);
        isFirstStart = false;
    }
}

}  // namespace game
