/*
 * Projects screen points onto a plane, finds the object under a point and, during play, reacts to
 * touches that begin on scenery. GetTappedPlanePos and GetTapOnPlane use the assigned myCamera,
 * while the other queries take the game controller's main camera. Without a camera they return a
 * zero vector or null, so a zero result can't be told from a real hit at the origin. Each frame
 * OnFrame hands touchesList to TrackFingers, which reports back to TouchStart.
 */
#include "game/flow/TapController.hpp"

#include "engine/input/input.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/MainCamera.hpp"
#include "game/input/AdditionalAction.hpp"
#include "game/input/FingerTracking.hpp"
#include "game/input/TouchQueries.hpp"
#include "game/vehicles/Animal.hpp"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
// Only a running controller: a scene started on its own has none, and asking must not create one.
engine::Camera* ControllerCamera() {
    GameController* gc = GameController::IsExist() ? GameController::Instance() : nullptr;
    MainCamera* mc = gc ? gc->GetMainCamera() : nullptr;
    return mc ? mc->camera() : nullptr;
}
}  // namespace

Vec3 TapController::GetTappedPlanePos(Vec3 screenPos) const {
    engine::Camera* cam = myCamera.get();
    if (!cam) return {};
    // The depth is the camera's distance from z = 0: a camera at z = -10 gives 10.
    Vec3 p{screenPos.x, screenPos.y, -cam->transform().position().z};
    return hPlane.Intersect(cam->ScreenPointToRay(p));
}

Vec3 TapController::GetTapOnPlane(Vec3 screenCoord, Vec3 origin, float z) const {
    engine::Camera* cam = myCamera.get();
    if (!cam) return {};
    // The plane is built for this call from the arguments; hPlane plays no part.
    return Plane::FromNormal(origin, z).Intersect(cam->ScreenPointToRay({screenCoord.x, screenCoord.y, 0}));
}

Vec3 TapController::GetTapInSceneCoord() const {
    engine::Camera* cam = ControllerCamera();
    return cam ? hPlane.Intersect(cam->ScreenPointToRay(engine::Input::pointerPosition())) : Vec3{};
}

engine::GameObject* TapController::GetTappedObject() const {
    return GetTappedObject(engine::Input::pointerPosition());
}

engine::GameObject* TapController::GetTappedObject(Vec3 p) const {
    engine::Camera* cam = ControllerCamera();
    return cam ? TouchQueries::RaycastFirst(cam->ScreenPointToRay(p)) : nullptr;
}

void TapController::OnFrame() {
    GameController* gc = GameController::IsExist() ? GameController::Instance() : nullptr;
    // Acts only in the play state and with taps on; otherwise touchesList is left as it is.
    if (!gc || gc->gameState() != GameState::GAME_PLAY || !isTapEnable) return;
    if (!TouchQueries::TouchesAccepted()) return;
    // No hold handler is needed. The end of a touch clears the remembered animal, and the last
    // function tells the tracker whether taps are still on, since a handler may switch them off.
    TrackFingers(touchesList, {[this](TouchData&, Vec2 p) { TouchStart(p); }, nullptr,
                               [this](TouchData&, Vec2) { animal.reset(); }, [this] { return isTapEnable; }});
}

void TapController::TouchStart(Vec2 pos) {
    engine::GameObject* hit = GetTappedObject(Vec3{pos.x, pos.y, 0});
    if (!hit) return;
    engine::Transform* parent = hit->transform().parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    // The collider may sit on a child of the vehicle, so the object itself, its parent and its
    // grandparent are tried, nearest first.
    Animal* found = hit->GetComponent<Animal>();
    if (!found && parent) found = parent->gameObject().GetComponent<Animal>();
    if (!found && grand) found = grand->gameObject().GetComponent<Animal>();
    if (found) {
        // An animal takes precedence: it is only remembered here, and no extra action starts.
        animal = found;
        return;
    }
    // Looks one level up at most, unlike the search for an animal.
    AdditionalAction* action = hit->GetComponent<AdditionalAction>();
    if (!action && parent) action = parent->gameObject().GetComponent<AdditionalAction>();
    if (action) action->StartAction();
}

}  // namespace game
