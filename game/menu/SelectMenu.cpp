/*
 * Asks the controller for a curtained load of the chosen level, with a callback that hides the
 * curtain.
 */
#include "game/menu/SelectMenu.hpp"

#include "engine/core/log.hpp"
#include "game/flow/Curtain.hpp"
#include "game/flow/GameController.hpp"

namespace game {

void SelectMenu::PlayPress(const std::string& level) {
    engine::Log::Info("PlayPress level : " + level);
    GameController* gc = GameController::Instance();
    if (!gc) return;
    gc->StartLoadlevelWithCurtain(SceneLoadData(level, [] {
        // Looked up afresh, so no pointer is held across the load.
        if (GameController* g = GameController::Instance())
            if (Curtain* c = g->curtain.get()) c->HideUp([](SceneLoadData) {});
    }));
}

}  // namespace game
