#include "game/tablet/CurtainOpener.hpp"

#include "game/flow/TransitionGate.hpp"

namespace game {

void CurtainOpener::OnActivate() {
    TransitionGate::MoveCurtain(TransitionGate::CurtainMove::Open);
}

}  // namespace game
