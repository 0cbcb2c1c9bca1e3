// The game-wide tap service: the master tap switch, projections onto the play plane, and in play scenes
// the extra actions of touched scenery.
#pragma once

#include <map>

#include "engine/render/camera.hpp"
#include "game/core/Singleton.hpp"
#include "game/input/Plane.hpp"
#include "game/input/TouchData.hpp"

namespace game {

class Animal;
class AnimationCurve;

class TapController : public Singleton<TapController> {
    ENGINE_COMPONENT(TapController)
  public:
    // Off until AfterInitInstance turns it on.
    bool isTapEnable = false;
    // Normal along -z with distance 0, which is the plane z = 0.
    Plane hPlane{{0, 0, -1}, 0};
    std::map<int, TouchData> touchesList;
    // Used by the two projections that take a screen point; they return a zero vector while it is
    // unset.
    engine::Ref<engine::Camera> myCamera;
    // The animal found by the latest touch that began on one; empty again once a touch ends.
    engine::Ref<Animal> animal;

    void AfterInitInstance() override { isTapEnable = true; }

    bool IsTapEnable() const { return isTapEnable; }
    // Forgets touches in progress on every call, even when the value doesn't change.
    void SetTapEnable(bool isEnable) {
        isTapEnable = isEnable;
        touchesList.clear();
    }
    engine::Vec3 GetTappedPlanePos(engine::Vec3 screenPos) const;
    engine::Vec3 GetTapOnPlane(engine::Vec3 screenCoord, engine::Vec3 origin, float z) const;
    engine::Vec3 GetTapInSceneCoord() const;
    engine::GameObject* GetTappedObject() const;
    engine::GameObject* GetTappedObject(engine::Vec3 p) const;
    void TapAnimal(Animal*) {}
    // The qualifier is needed: an unqualified call would find this method and recurse without end.
    static float normalise(float value, float start, float end) { return game::normalise(value, start, end); }

  protected:
    void OnFrame() override;

  private:
    void TouchStart(engine::Vec2 pos);
};

}  // namespace game
