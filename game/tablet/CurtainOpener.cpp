/*
 * Each activation looks up the controller and its curtain afresh, and does nothing when either is
 * absent.
 */
#include "game/tablet/CurtainOpener.hpp"

#include "game/flow/Curtain.hpp"
#include "game/flow/GameController.hpp"

namespace game {

void CurtainOpener::OnActivate() {
    if (GameController* gc = GameController::Instance())
        if (Curtain* c = gc->curtain.get()) c->HideUp(nullptr);
}

}  // namespace game
