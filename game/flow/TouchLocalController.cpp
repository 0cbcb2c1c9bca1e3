/*
 * Runs one owner's touch tracking and answers where and what was touched. OnCreate turns the plane
 * settings into hPlane, which the scene-coordinate queries intersect with a ray from GetCamera.
 * Each frame OnFrame passes touchesList to TrackFingers, provided that both this tracker's switch
 * and the game-wide one in TapController are on.
 */
#include "game/flow/TouchLocalController.hpp"

#include "engine/input/input.hpp"
#include "game/flow/TapController.hpp"
#include "game/input/FingerTracking.hpp"
#include "game/input/TouchQueries.hpp"

namespace game {

using engine::Vec2;
using engine::Vec3;

// The plane settings are read only here, so later changes to them don't reach hPlane.
void TouchLocalController::OnCreate() {
    // A normal of almost no length can't be normalized without dividing by about zero, so it
    // becomes the zero vector.
    Vec3 n = planeInNormal.Length() < 0.00001f ? Vec3{} : planeInNormal.Normalized();
    // A distance of 0 means "derive it from the point": normal (0, 0, -1) and point (0, 0, 5) give
    // d = 5, the plane z = 5.
    float d = planeDistance == 0 ? -Vec3::Dot(n, planeInPoint) : planeDistance;
    hPlane = Plane(n, d);
    isTapEnable = true;
}

// The assigned camera wins; the main one is looked up on each call, so a change of main camera is
// followed.
engine::Camera* TouchLocalController::GetCamera() const {
    if (engine::Camera* c = myCamera.get()) return c;
    return engine::Camera::main();
}

Vec3 TouchLocalController::GetScreenToSceneCoord(Vec3 screenCoord) const {
    engine::Camera* cam = GetCamera();
    return cam ? hPlane.Intersect(cam->ScreenPointToRay(screenCoord)) : Vec3{};
}

Vec3 TouchLocalController::GetTapOnPlane(Vec3 screenCoord, Vec3 origin, float z) const {
    engine::Camera* cam = GetCamera();
    if (!cam) return {};
    Vec3 p{screenCoord.x, screenCoord.y, 0};
    return Plane::FromNormal(origin, z).Intersect(cam->ScreenPointToRay(p));
}

Vec3 TouchLocalController::GetTapOnPlane(float planeZ) const {
    Vec3 p = engine::Input::pointerPosition();
    return GetScreenToSceneCoord({p.x, p.y, planeZ});
}

Vec3 TouchLocalController::GetTapInSceneCoord() const {
    return GetScreenToSceneCoord(engine::Input::pointerPosition());
}

engine::GameObject* TouchLocalController::GetTappedObject() const {
    Vec3 pointer = engine::Input::pointerPosition();
    if (engine::Camera* cam = GetCamera()) {
        // A world point needs a depth: with the camera at z = -18 it is 18, which for a view along
        // +z lands on z = 0, where the 2D colliders are tested.
        Vec3 world = cam->ScreenToWorldPoint({pointer.x, pointer.y, -cam->transform().position().z});
        if (engine::GameObject* hit = TouchQueries::Collider2DAt(world.xy())) return hit;
        if (engine::GameObject* hit = TouchQueries::RaycastFirst(cam->ScreenPointToRay(pointer))) return hit;
    }
    // Needs no camera, so interface elements are found even without one.
    return TouchQueries::InterfaceElementAt(pointer.xy());
}

void TouchLocalController::OnFrame() {
    if (!isTapEnable) return;
    TapController* tap = TapController::Instance();
    // Without a TapController no touch is tracked at all.
    if (!tap || !tap->IsTapEnable()) return;
    // With isMenuTapAllowed set, touches are tracked even while TouchesAccepted says no.
    if (!TouchQueries::TouchesAccepted() && !isMenuTapAllowed) return;
    // A callback may destroy this component. The last function passed below tests the reference
    // first, so isTapEnable isn't read through a dead pointer.
    engine::Ref<engine::Component> self(this);
    // The owner's callbacks may be replaced while they run: call what is set at that moment.
    TrackFingers(touchesList, {[this](TouchData& d, Vec2 p) {
                                   if (startTouchCallback) startTouchCallback(d, p);
                               },
                               [this](TouchData& d, Vec2 p) {
                                   if (holdTouchCallback) holdTouchCallback(d, p);
                               },
                               [this](TouchData& d, Vec2 p) {
                                   if (endTouchCallback) endTouchCallback(d, p);
                               },
                               [self, this] { return self && isTapEnable; }});
}

}  // namespace game
