// A two-channel player that cross-fades from one clip to the next: the heard channel (mainSource) fades
// out while the next clip fades in on otherSource; then the channels swap. It can also fade the
// current sound out after a set duration or on request. Idle (no per-frame work) until asked to play.
//
// Each move toward a target sets a channel's volume to v + (target - v) * clamp(blendFix * dt * 60, 0, 1).
// A fade speed of 0 or less completes the move at once (a sound without fade values would otherwise
// never be heard, or never stop). A clip that replaces the heard one at once (negative blend) plays at
// maxVolume.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"

namespace game {

class AudioSourceWithBlend : public engine::Component {
    ENGINE_COMPONENT(AudioSourceWithBlend)
  public:
    float blendFactor = 0.15f;
    engine::Ref<engine::AudioSource> mainSource;
    engine::Ref<engine::AudioSource> otherSource;
    std::shared_ptr<engine::AudioMixerGroup> outPutMixer;
    bool isFadeOut = false;
    float blendFix = 0;
    float playTime = 0;
    float duration = 0;
    float blendOut = 1;
    float maxVolume = 1;

    void PlayNextSound(std::shared_ptr<engine::AudioClip> nextSound, float delay, bool isLoop, float blend,
                       float blendIn, float duration);
    // Moves otherSource's play position (at most the clip's length - 0.001 s).
    void SetPointerOnTimeLine(float timePoint);
    void FadeOut(float fadeOutBlend);
    void StopAudio();
    bool isSoundPlayed() const;
    // Whether the per-frame work is on.
    bool updating() const { return updating_; }

    // Builds a template root: this component with two looping channels on the same object. Register it
    // as the service's audioSourceWithBlendTemplate.
    static void BuildTemplate(engine::GameObject& root);

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    float Step(float v, float target) const;
    bool updating_ = false;
};

}  // namespace game
