/*
 * Polls the back key each frame and hands it to the game controller unless a pop-up is open. A
 * fade counts as running while fadeState is nonzero; without a panel the answer is no.
 */
#include "game/ui/PopUpController.hpp"

#include "engine/input/input.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/flow/GameController.hpp"

namespace game {

bool PopUpController::IsFadePanelFading() const {
    FadePlane* f = fadePanel.get();
    return f && f->fadeState != 0;
}

void PopUpController::ShowAppQuitPopUp() {}

void PopUpController::OnFrame() {
    if (!engine::Input::backKeyDown() || HasOpenPopUp()) return;
    if (GameController* gc = GameController::Instance()) gc->OnBackBtnPress();
}

}  // namespace game
