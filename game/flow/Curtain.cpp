/*
 * Sets all pieces moving for a request and runs its end action when the last piece has arrived.
 * ShowUp, HideUp and ShowInOut go through Request, which stores the action, and then MovePieces.
 * Each CurtainAnim reports back to OnActionEnd.
 */
#include "game/flow/Curtain.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/while_alive.hpp"
#include "game/flow/HideAnimal.hpp"

namespace game {

void Curtain::OnCreate() {
    for (auto& piece : curtainAnims)
        if (CurtainAnim* p = piece.get())
            p->onEndActionCallback = engine::WhileAlive(this, &Curtain::OnActionEnd);
}

bool Curtain::Request(ShowType type, ActionEndEvent& e, SceneLoadData& d) {
    if (showType != ShowType::SHOW_NONE) {
        // Refused: the running request keeps going and its end action runs as planned.
        LoadCurtainStateException refusal("Curtain : try to change state, but prev state not ended",
                                          curtainActionEndData);
        engine::Log::Error(refusal.what());
        return false;
    }
    curtainActionEndData = {std::move(e), std::move(d)};
    // Only a request with an end action counts as running; one without leaves SHOW_NONE, so the
    // next request may override it mid-slide. The stored action is tested because e has been moved
    // from.
    showType = curtainActionEndData.actionEndEvent ? type : ShowType::SHOW_NONE;
    return true;
}

void Curtain::MovePieces(bool closing) {
    if (HideAnimal* peek = hideAnimal.get()) {
        if (closing)
            peek->StartShowing();
        else
            peek->StopShowing();
    }
    for (auto& piece : curtainAnims)
        if (CurtainAnim* p = piece.get()) closing ? p->ShowUp() : p->HideUp();
}

void Curtain::ShowUp(ActionEndEvent e, SceneLoadData d) {
    if (Request(ShowType::SHOW_IN, e, d)) MovePieces(true);
}

void Curtain::HideUp(ActionEndEvent e, SceneLoadData d) {
    if (Request(ShowType::SHOW_OUT, e, d)) MovePieces(false);
}

void Curtain::ShowInOut(ActionEndEvent e, SceneLoadData d) {
    if (Request(ShowType::SHOW_INOUT, e, d)) MovePieces(true);
}

void Curtain::ClearState() {
    showType = ShowType::SHOW_NONE;
    curtainActionEndData.actionEndEvent = nullptr;
    curtainActionEndData.sceneLoadedData.sceneLoadedDelegate = nullptr;
}

void Curtain::OnActionEnd() {
    // Each piece reports separately and has already set its own state to NONE, so the call goes on
    // only once no piece is moving.
    for (auto& piece : curtainAnims)
        if (CurtainAnim* p = piece.get(); p && p->state != CurtainAnim::State::NONE) return;
    if (!curtainActionEndData.actionEndEvent) return;
    SceneLoadData data = curtainActionEndData.sceneLoadedData;
    ActionEndEvent action = std::move(curtainActionEndData.actionEndEvent);
    ShowType was = showType;
    // Clearing first lets HideUp below, and any request the action makes, pass the check in
    // Request. For SHOW_INOUT the pieces are already set to open when the action runs.
    ClearState();
    if (was == ShowType::SHOW_INOUT) HideUp(nullptr);
    action(data);
}

}  // namespace game
