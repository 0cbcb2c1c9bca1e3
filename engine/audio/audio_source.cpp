/*
 * Keeps a source's playing state and position, and mirrors them onto a back-end voice while it
 * holds one. Play asks for a voice at once; after PlayDelayed the voice is taken only when
 * AudioSystem's advance reaches the starting sample. That advance walks the registry, moves pos_,
 * ends clips that do not loop, and resends gain, pitch or loop when they differ from the values
 * StartVoice recorded.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/detail/audio_backend.hpp"
#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

std::vector<AudioSource*>& AudioSource::Registry() {
    // Never destroyed: an audio system torn down at exit still walks it.
    static auto* all = new std::vector<AudioSource*>();
    return *all;
}

AudioSource::AudioSource() {
    Registry().push_back(this);
}

AudioSource::~AudioSource() {
    ReleaseVoice(false);
    auto& all = Registry();
    // AudioSystem walks these raw pointers, so a dying source must leave the list; std::remove
    // keeps the others in creation order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Stops first, so the voice lets go while clip_ still keeps the old clip alive; this also
    // rewinds to 0.
    Stop();
    clip_ = std::move(clip);
}

float AudioSource::clampedPitch() const {
    // std::clamp would pass NaN through, and pos_ would then become NaN. Infinity also gives 1,
    // not 8.
    return std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 8.0f) : 1.0f;
}

void AudioSource::SetDuck(float gain) {
    duck_ = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
}

float AudioSource::effectiveGain() const {
    if (mute || !std::isfinite(volume)) return 0;
    float g = std::clamp(volume, 0.0f, 1.0f) * duck_;
    // The group's gain comes after the clamp, so the result may exceed 1: volume 1, duck 0.5 and a
    // +20 dB group give 5.
    return output ? g * output->gain() : g;
}

void AudioSource::WriteEvent(double delay) const {
    if (!EventLog::Get().writing()) return;
    // Needs a clip: both callers check clip_ first. The volume logged is the setting alone,
    // without mute or group gain.
    Json fields{{"clip", clip_->path().empty() ? clip_->name() : clip_->path()},
                {"object", gameObject().Path()},
                {"group", output ? output->name() : std::string()},
                // Rounded so that 0.1f reads as 0.1 in the log.
                {"volume", std::round(static_cast<double>(std::clamp(volume, 0.0f, 1.0f)) * 1e6) / 1e6}};
    if (delay > 0) fields["delay"] = delay;
    EventLog::Get().Write("audio", fields);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("The audio source on '" + gameObject().Path() + "' is inactive and cannot play");
        return;
    }
    WriteEvent(0);
    // Read before state_ changes: a position set while stopped is honoured, but Play on a delayed
    // or playing source restarts at 0.
    double from = state_ == State::Stopped ? pos_ : 0;
    state_ = State::Playing;
    paused_ = false;
    delayLeft_ = 0;
    pos_ = from;
    StartVoice(static_cast<int64_t>(from));
}

void AudioSource::PlayDelayed(double seconds) {
    // 0.5 s becomes 22050 frames; a delay that rounds to 0 frames plays at once.
    int64_t delay = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * kMixRate) : 0;
    if (delay <= 0) return Play();
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("The audio source on '" + gameObject().Path() + "' is inactive and cannot play");
        return;
    }
    WriteEvent(seconds);
    double from = state_ == State::Stopped ? pos_ : 0;
    ReleaseVoice(false);
    state_ = State::Delayed;
    paused_ = false;
    delayLeft_ = delay;
    pos_ = from;
}

void AudioSource::Stop() {
    ReleaseVoice(false);
    state_ = State::Stopped;
    paused_ = false;
    pos_ = 0;
    delayLeft_ = 0;
}

void AudioSource::Pause() {
    if (state_ == State::Stopped || paused_) return;
    // Set even without a voice: a paused delayed source stops counting down.
    paused_ = true;
    if (AudioSystem* sys = AudioSystem::current(); sys && voice_) sys->backend().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem* sys = AudioSystem::current(); sys && voice_) sys->backend().SetPaused(voice_, false);
}

void AudioSource::SetTime(double seconds) {
    SetTimeSamples(std::isfinite(seconds) ? std::llround(std::max(seconds, 0.0) * kMixRate) : 0);
}

void AudioSource::SetTimeSamples(int64_t frames) {
    // Without a clip, or with an empty one, this is 0, so the position stays at 0.
    int64_t last = std::max<int64_t>(clipFrames() - 1, 0);
    pos_ = static_cast<double>(std::clamp<int64_t>(frames, 0, last));
    if (AudioSystem* sys = AudioSystem::current(); sys && voice_ && state_ == State::Playing)
        sys->backend().Seek(voice_, static_cast<int64_t>(pos_));
}

void AudioSource::StartVoice(int64_t offset) {
    AudioSystem* sys = AudioSystem::current();
    if (!sys || !clip_) return;
    if (!voice_) voice_ = sys->backend().AcquireVoice();
    if (!voice_) {
        if (!sys->warnedVoices_) {
            sys->warnedVoices_ = true;
            Log::Warning("Every audio voice is busy; '" + gameObject().Path() + "' plays silently");
        }
        // The state stays Playing, so the position still advances and the clip ends on time.
        return;
    }
    sentGain_ = effectiveGain();
    sentPitch_ = clampedPitch();
    sentLoop_ = loop;
    sys->backend().Start(voice_, *clip_, offset, sentLoop_, sentGain_, sentPitch_);
    if (paused_) sys->backend().SetPaused(voice_, true);
}

void AudioSource::ReleaseVoice(bool letFinish) {
    if (!voice_) return;
    if (AudioSystem* sys = AudioSystem::current()) sys->backend().ReleaseVoice(voice_, letFinish);
    voice_ = 0;
}

void AudioSource::OnActivate() {
    if (playOnActivate && clip_) Play();
}

void AudioSource::OnDeactivate() {
    Stop();
}

void AudioSource::OnDestroyed() {
    Stop();
}

}  // namespace engine
