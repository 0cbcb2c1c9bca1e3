// The tap test's car: answers a tap with a log line, a boing and a little squash-and-stretch hop.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/input/TappedObject.hpp"

namespace game {

class TapTestCar : public TappedObject {
    ENGINE_COMPONENT(TapTestCar)
  public:
    engine::Ref<engine::AudioSource> voice;
    int taps = 0;

    void OnTap() override;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    double hop_ = 0;
    float baseY_ = 0;
};

}  // namespace game
