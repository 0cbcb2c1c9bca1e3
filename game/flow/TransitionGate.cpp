/*
 * Starts curtain moves and fades on the game controller's objects, or refuses or postpones them.
 * StartCurtain and StartFade begin a transition and check Running, which covers all kinds of
 * transition; MoveCurtain and Fade are steps inside one, so they check only the object they use.
 * Issue and Begin then translate the move into the matching call.
 */
#include "game/flow/TransitionGate.hpp"

#include "game/flow/GameController.hpp"

namespace game {

namespace {

// Tests for existence first, so that a query never asks for an instance that isn't there.
GameController* Controller() {
    return GameController::IsExist() ? GameController::Instance() : nullptr;
}

Curtain* TheCurtain() {
    GameController* gc = Controller();
    return gc ? gc->curtain.get() : nullptr;
}

FadePlane* ThePlane() {
    GameController* gc = Controller();
    return gc ? gc->fadePlane.get() : nullptr;
}

// The callback is moved into exactly one of the three calls.
void Begin(FadePlane& plane, TransitionGate::FadeMove move, FadePlane::FadeCallback callback) {
    switch (move) {
        case TransitionGate::FadeMove::In:
            plane.FadeIn(std::move(callback));
            break;
        case TransitionGate::FadeMove::Out:
            plane.FadeOut(std::move(callback));
            break;
        case TransitionGate::FadeMove::InOut:
            plane.FadeInOut(std::move(callback));
            break;
    }
}

}  // namespace

bool TransitionGate::Running() {
    GameController* gc = Controller();
    if (!gc) return false;
    const FadePlane* plane = gc->fadePlane.get();
    // Any one of the three is enough. A fade without a pending callback doesn't count, as nothing
    // waits for its end.
    return gc->IsSceneChangeRunning() || gc->CurtainBusy() || (plane && plane->IsCallbackPending());
}

void TransitionGate::Issue(Curtain& curtain, CurtainMove move, ActionEndEvent end, SceneLoadData data) {
    switch (move) {
        case CurtainMove::Close:
            curtain.ShowUp(std::move(end), std::move(data));
            break;
        case CurtainMove::Open:
            curtain.HideUp(std::move(end), std::move(data));
            break;
        case CurtainMove::CloseAndOpen:
            curtain.ShowInOut(std::move(end), std::move(data));
            break;
    }
}

bool TransitionGate::StartCurtain(CurtainMove move, ActionEndEvent end, SceneLoadData data) {
    Curtain* curtain = TheCurtain();
    // On refusal the end action and the data are discarded uncalled; the caller learns of it from
    // the result alone.
    if (!curtain || Running()) return false;
    Issue(*curtain, move, std::move(end), std::move(data));
    return true;
}

bool TransitionGate::StartFade(FadeMove move, FadePlane::FadeCallback callback) {
    FadePlane* plane = ThePlane();
    if (!plane || Running()) return false;
    Begin(*plane, move, std::move(callback));
    return true;
}

void TransitionGate::MoveCurtain(CurtainMove move, ActionEndEvent end) {
    GameController* gc = Controller();
    Curtain* curtain = TheCurtain();
    // gc needs no test of its own, because a curtain is only found through a controller. Running
    // isn't asked here: the transition this step belongs to could make it true and block its own
    // step.
    if (!curtain || gc->CurtainBusy()) return;
    Issue(*curtain, move, std::move(end), {});
}

void TransitionGate::Fade(FadeMove move, FadePlane::FadeCallback callback) {
    FadePlane* plane = ThePlane();
    if (!plane) {
        // Whatever follows the fade still happens when there is nothing to fade.
        if (callback) callback();
        return;
    }
    if (!plane->IsCallbackPending()) {
        Begin(*plane, move, std::move(callback));
        return;
    }
    // The plane may be gone by the time the pending callback has run; the reference then turns
    // empty and the postponed fade isn't begun.
    engine::Ref<FadePlane> at(plane);
    // The lambda is mutable so that the stored callback can be moved on into Begin.
    plane->AfterPendingCallback([at, move, cb = std::move(callback)]() mutable {
        if (FadePlane* p = at.get()) Begin(*p, move, std::move(cb));
    });
}

}  // namespace game
