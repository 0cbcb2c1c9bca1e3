// The vehicle peeking out of the closed curtain; a tap pushes it aside, from where it glides back.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "game/input/TouchData.hpp"

namespace game {

class TouchLocalController;

class HideAnimal : public engine::Component {
    ENGINE_COMPONENT(HideAnimal)
  public:
    enum class State { SHOW = 0, SHOW_LITTLE = 1, HIDE = 2 };

    engine::Vec3 showLocalPoint;
    engine::Vec3 hideLocalPoint;
    engine::Vec3 hideShiftLocalPoint{5, 0, 0};
    engine::Vec3 totalHideShiftLocalPoint;
    bool isShowing = true;
    State state = State::SHOW;
    float afterTapDelay = 3;
    engine::Ref<TouchLocalController> touchLocalController;

    HideAnimal();
    void StartShowing();
    void StopShowing();
    void TapCallBack(TouchData& touchData, engine::Vec2 pos);
    void HideMe();
    void ShowMe() { state = State::SHOW; }
    void EnableShow() { isShowing = true; }

  protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
