#include "game/sound/SoundRndFading.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

SoundRndFading::SoundRndFading() {
    RegisterMethod("FadeSet", [this] { FadeSet(); });
}

void SoundRndFading::OnCreate() {
    if (!sudioSource) sudioSource = gameObject().GetComponent<engine::AudioSource>();
}

void SoundRndFading::OnActivate() {
    // Scheduled at the first activation only: a deactivation cancels the timed call, and the volume then
    // keeps its last target.
    if (scheduled_) return;
    scheduled_ = true;
    Schedule();
}

void SoundRndFading::Schedule() {
    Invoke("FadeSet", engine::Random::Range(0.5f * fadeDuration, 1.5f * fadeDuration));
}

void SoundRndFading::FadeSet() {
    float r = engine::Random::Range(0.0f, 1.0f);
    if (r <= maxVolumeChance && volume != 1)
        volume = 1;
    else
        volume = engine::Random::Range(minFadeVolume, maxFadeVolume);
    Schedule();
}

void SoundRndFading::OnFrame() {
    engine::AudioSource* s = sudioSource.get();
    if (!s) return;
    s->volume += (volume - s->volume) * std::clamp(soundLerp, 0.0f, 1.0f);
}

}  // namespace game
