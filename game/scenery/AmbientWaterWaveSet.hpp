// Adds one configured wave source to a water strip when created (the water's idle swell).
#pragma once

#include <memory>

#include "game/scenery/Water2D.hpp"

namespace game {

class AmbientWaterWaveSet : public engine::Component {
    ENGINE_COMPONENT(AmbientWaterWaveSet)
  public:
    std::shared_ptr<WaveSpot> waveSpot = std::make_shared<WaveSpot>();
    engine::Ref<Water2D> water2D;

  protected:
    void OnCreate() override {
        if (water2D) water2D->AddSpot(waveSpot);
    }
};

}  // namespace game
