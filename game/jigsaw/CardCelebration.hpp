// Plays the finished card's sparkle and cheer when its animation says so (the clip's "Cheer" event).
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/component.hpp"

namespace game {

class CardCelebration : public engine::Component {
    ENGINE_COMPONENT(CardCelebration)
  public:
    engine::Ref<engine::ParticleEffect> sparkle;
    engine::Ref<engine::AudioSource> cheer;
    CardCelebration();

  protected:
    void OnCreate() override;
};

}  // namespace game
