// One piece of the curtain: slides between its closed (show) and open (hide) local points.
#pragma once

#include <functional>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class CurtainAnim : public engine::Component {
    ENGINE_COMPONENT(CurtainAnim)
  public:
    enum class State { NONE = 0, SHOW = 1, HIDE = 2 };

    engine::Vec3 showLocalPoint;
    engine::Vec3 hideLocalPoint;
    float speed = 1;
    State state = State::NONE;
    engine::Vec3 direct;
    bool isBaseDirectX = true;
    std::function<void()> onEndActionCallback;

    void ShowUp() { StartTo(State::SHOW, showLocalPoint); }
    void HideUp() { StartTo(State::HIDE, hideLocalPoint); }

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void StartTo(State s, engine::Vec3 target);
};

}  // namespace game
