// Released from standing with a push at its top, the board falls flat on its face; a while after it
// has come to rest it is stood up again, and falls once more.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class FallingBoardDemo : public engine::Component {
    ENGINE_COMPONENT(FallingBoardDemo)
  public:
    float standFor = 1.0f, lieFor = 2.5f;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    engine::Vec3 standPos_;
    engine::Quat standRot_;
    float clock_ = 0;
};

}  // namespace game
