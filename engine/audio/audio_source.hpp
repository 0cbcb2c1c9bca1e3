// A sound player on a scene object: one clip, a volume, an optional pitch, looping, a mixer group.
// Its playing state and position follow the engine's audio clock (AudioSystem), not the sound card, so
// they are the same in every run. Every Play/PlayDelayed writes an "audio" event. A source stops when its
// object is deactivated or destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource)
  public:
    AudioSource();
    ~AudioSource() override;

    // Settings, read again every frame.
    float volume = 1;  // 0..1 (clamped when used)
    float pitch = 1;   // playback speed, 0.05..8 (clamped when used)
    bool loop = false;
    bool mute = false;                        // plays on, silently
    bool playOnActivate = false;              // Play() whenever the source becomes active
    std::shared_ptr<AudioMixerGroup> output;  // nullptr: straight to the output

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Starts the clip from the start (or from the time set while stopped). Without a clip: nothing.
    void Play();
    // Starts after seconds of audio clock; playing (not yet sounding) meanwhile.
    void PlayDelayed(double seconds);
    void Stop();
    void Pause();
    void UnPause();

    // True from Play until Stop or the end of a clip that does not loop, also while delayed or paused.
    bool isPlaying() const { return state_ != State::Stopped; }
    bool isPaused() const { return paused_; }
    bool isDelayed() const { return state_ == State::Delayed; }
    // Play position in seconds (0 while stopped or delayed, unless set).
    double time() const { return pos_ / kMixRate; }
    int64_t timeSamples() const { return static_cast<int64_t>(pos_); }
    // Moves the play position; clamped to the clip. While stopped it is where the next Play starts.
    void SetTime(double seconds);
    void SetTimeSamples(int64_t frames);

    // An attenuation on top of volume while another sound must be heard (a spoken name over a siren):
    // 0..1, not a setting, and not part of the "audio" event.
    void SetDuck(float gain);
    float duck() const { return duck_; }

    // volume × duck × the output group chain's gain; 0 when muted.
    float effectiveGain() const;

  protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

  private:
    friend class AudioSystem;
    enum class State { Stopped, Delayed, Playing };
    static std::vector<AudioSource*>& Registry();  // every source alive, in creation order

    void StartVoice(int64_t offset);
    void ReleaseVoice(bool letFinish);
    void WriteEvent(double delay) const;
    float clampedPitch() const;
    int64_t clipFrames() const { return clip_ ? clip_->frames() : 0; }

    std::shared_ptr<AudioClip> clip_;
    State state_ = State::Stopped;
    bool paused_ = false;
    double pos_ = 0;         // frames into the clip (fractional under pitch)
    int64_t delayLeft_ = 0;  // frames of audio clock before a delayed start
    VoiceId voice_ = 0;
    float duck_ = 1;
    float sentGain_ = -1, sentPitch_ = -1;
    bool sentLoop_ = false;
};

}  // namespace engine
