// Lets a source's volume wander: every 0.5 to 1.5 fade durations a new target is drawn (full volume
// with chance maxVolumeChance unless already there, else a level between the two bounds), and every
// frame the volume moves a fixed fraction (soundLerp, per frame) toward it.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"

namespace game {

class SoundRndFading : public engine::Component {
    ENGINE_COMPONENT(SoundRndFading)
  public:
    float fadeDuration = 3;
    float minFadeVolume = 0.3f;
    float maxFadeVolume = 0.7f;
    float maxVolumeChance = 0.5f;
    float soundLerp = 0.1f;
    engine::Ref<engine::AudioSource> sudioSource;  // unset: the object's own source
    float volume = 1;                              // the target

    SoundRndFading();
    void FadeSet();

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

  private:
    void Schedule();
    bool scheduled_ = false;
};

}  // namespace game
