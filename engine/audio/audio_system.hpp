// The audio clock and the back-end it drives. Attached to an engine once; at the end of every frame it
// takes that frame's length of real time as a whole number of samples at kMixRate (carrying the
// fraction), advances every playing source by exactly that much and, on the loopback device, mixes those
// samples. Headless, at 60 fps, that is 735 samples a frame, so positions and the mix repeat run to run.
//
// Back-ends (AudioBackendKind::Auto): a window uses OpenAL's default device, falling back to the loopback
// device (one warning) without a sound card; headless uses the loopback device; if OpenAL cannot start at
// all, the null back-end keeps the clock running in silence (one warning).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class Engine;
class AudioSource;
class AudioBackend;

enum class AudioBackendKind { Auto, Device, Loopback, Null };
using VoiceId = int;  // a back-end's voice; 0 = none

class AudioSystem {
  public:
    // Creates the audio system for engine (replacing any earlier one) and hooks it to the frame's end and
    // to shutdown. Also installs the clip loader for Resources.
    static AudioSystem& Attach(Engine& engine, AudioBackendKind kind = AudioBackendKind::Auto);
    // The attached system, or nullptr.
    static AudioSystem* current();
    // Stops every source and closes the back-end (engine shutdown does this).
    static void Detach();

    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    const char* backendName() const;
    // Samples (per channel) the clock has advanced since Attach.
    int64_t clockSamples() const { return clock_; }
    double clockSeconds() const { return static_cast<double>(clock_) / kMixRate; }

    // Keeps every mixed sample (interleaved stereo float) until taken; loopback only, else silence.
    void SetCapture(bool on) { capture_ = on; }
    std::vector<float> TakeCaptured() { return std::move(captured_); }

    // Advances the clock by seconds of real time (the end-of-frame hook calls this with the frame's length).
    void Advance(double seconds);
    // Whether the app's pause (the background, on a phone) holds the output: the real-time device stops
    // sounding until the app resumes. The loopback device goes on mixing, so headless runs stay the same.
    bool outputPaused() const { return outputPaused_; }

  private:
    friend class AudioSource;
    AudioBackend& backend() { return *backend_; }
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    void AdvanceFrames(int64_t frames);
    void FollowAppPause();

    std::unique_ptr<AudioBackend> backend_;
    uint32_t serial_ = 0;
    int64_t clock_ = 0;
    double carry_ = 0;  // fraction of a sample not yet advanced
    double lastRealtime_ = 0;
    bool started_ = false;  // the end-of-frame hook has run once
    bool warnedVoices_ = false;
    bool capture_ = false;
    bool appPaused_ = false, outputPaused_ = false;
    std::vector<float> captured_;
    std::vector<float> scratch_;
    // Delayed sources that start inside the block being mixed, kept from block to block.
    struct Start {
        int64_t at;
        AudioSource* source;
    };
    std::vector<Start> starts_;
};

}  // namespace engine
