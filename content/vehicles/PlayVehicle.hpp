// The vehicles of the play scenes until the animated characters arrive: a tap makes the vehicle hop
// with a squash and plays one of its action sounds (the emergency vehicles sound their siren first).
#pragma once

#include <optional>

#include "engine/audio/audio_source.hpp"
#include "game/scenes/Animal.hpp"

namespace content {

class PlayVehicle : public game::Animal {
    ENGINE_COMPONENT(PlayVehicle)
  public:
    void OnTap() override;

  protected:
    void OnCreate() override;

  private:
    engine::Routine Hop();
    engine::Ref<engine::AudioSource> voice_;
    std::optional<float> restY_;
    bool sirenDone_ = false;
    int taps_ = 0;
};

}  // namespace content
