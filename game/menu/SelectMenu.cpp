#include "game/menu/SelectMenu.hpp"

#include "engine/core/log.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/TransitionGate.hpp"

namespace game {

void SelectMenu::PlayPress(const std::string& level) {
    engine::Log::Info("PlayPress level : " + level);
    GameController* gc = GameController::Instance();
    if (!gc) return;
    gc->StartLoadlevelWithCurtain(SceneLoadData(
        level, [] { TransitionGate::MoveCurtain(TransitionGate::CurtainMove::Open, [](SceneLoadData) {}); }));
}

}  // namespace game
