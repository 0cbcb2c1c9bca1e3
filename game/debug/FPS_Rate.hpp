// The developers' frame-rate readout: the mean frames per second over each interval, in red below
// 10, yellow below 30 and green above, on the interface text of its object.
#pragma once

#include "engine/ui/ui_text.hpp"

namespace game {

class FPS_Rate : public engine::Component {
    ENGINE_COMPONENT(FPS_Rate)
  public:
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    engine::Ref<engine::UiText> text;

    static engine::Color ColorFor(float fps);

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
