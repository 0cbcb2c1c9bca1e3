// A per-scene (or per-component) touch tracker: follows up to two fingers and reports start, hold and
// end of each to its owner, projects screen points onto its own plane, and finds the touched object:
// a 2D collider, else a 3D one, else an interface element (so that a tracker also serves objects drawn
// on a canvas, such as the curtain's peeking vehicle).
#pragma once

#include <map>

#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "game/input/Plane.hpp"
#include "game/input/TouchData.hpp"

namespace game {

class TouchLocalController : public engine::Component {
    ENGINE_COMPONENT(TouchLocalController)
  public:
    bool isMenuTapAllowed = true;
    engine::Vec3 planeInNormal{0, 0, -1};
    engine::Vec3 planeInPoint{0, 0, 0};
    float planeDistance = 0;
    engine::Ref<engine::Camera> myCamera;
    Plane hPlane;
    std::map<int, TouchData> touchesList;
    TouchCallback startTouchCallback;
    TouchCallback holdTouchCallback;
    TouchCallback endTouchCallback;

    bool IsTapEnable() const { return isTapEnable; }
    void SetTapEnable(bool isEnable) {
        isTapEnable = isEnable;
        touchesList.clear();
    }
    engine::Camera* GetCamera() const;
    engine::Vec3 GetScreenToSceneCoord(engine::Vec3 screenCoord) const;
    engine::Vec3 GetTapOnPlane(engine::Vec3 screenCoord, engine::Vec3 origin, float z) const;
    engine::Vec3 GetTapOnPlane(float planeZ) const;
    engine::Vec3 GetTapInSceneCoord() const;
    engine::GameObject* GetTappedObject() const;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    bool isTapEnable = true;
};

}  // namespace game
