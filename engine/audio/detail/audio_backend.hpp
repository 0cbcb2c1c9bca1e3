// The contract every audio back-end meets. A voice plays one clip; the engine keeps the clock, the
// playing states and the positions itself, and only tells the back-end what to sound.
//
// Back-ends: "device" (OpenAL's default output, real time), "loopback" (OpenAL mixing into memory, one
// block per frame rendered by the engine's clock: the same samples every run) and "null" (silence).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/error_policy.hpp"

namespace engine {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // True when the engine must call Render for every frame's samples (the loopback device).
    virtual bool rendersOffline() const = 0;

    // A free voice, or 0 when all are in use.
    virtual VoiceId AcquireVoice() = 0;
    // Stops the voice and makes it free. With letFinish a real-time device lets the clip's tail play out.
    virtual void ReleaseVoice(VoiceId voice, bool letFinish) = 0;
    // Starts clip on the voice at frame offset (0 .. clip frames - 1).
    virtual void Start(VoiceId voice, const AudioClip& clip, int64_t offset, bool loop, float gain,
                       float pitch) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void Seek(VoiceId voice, int64_t frame) = 0;
    // Mixes frames of interleaved stereo float samples into out (offline back-ends only).
    virtual void Render(float* out, int frames) = 0;
    // Once a frame: housekeeping (voices whose tails have finished).
    virtual void Update() {}
    // Silences the whole output while the app is in the background (a real-time device; false where the
    // device cannot pause).
    virtual bool SetOutputPaused(bool) { return false; }
};

// The back-end, or why OpenAL cannot open that device.
Result<std::unique_ptr<AudioBackend>> CreateOpenAlBackend(bool loopback);
std::unique_ptr<AudioBackend> CreateNullBackend();

// Called by a dying clip so the back-end that uploaded it can free its buffer.
void ForgetClipUpload(const AudioClip::Upload& upload);

}  // namespace engine
