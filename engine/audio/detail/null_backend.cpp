// The silent back-end: used when OpenAL cannot start at all. The engine's clock, states and events run on;
// nothing sounds.
#include <algorithm>

#include "engine/audio/detail/audio_backend.hpp"

namespace engine {

namespace {

class NullBackend final : public AudioBackend {
  public:
    const char* name() const override { return "null"; }
    bool rendersOffline() const override { return false; }
    VoiceId AcquireVoice() override { return 1; }  // every source may "play": nothing sounds
    void ReleaseVoice(VoiceId, bool) override {}
    void Start(VoiceId, const AudioClip&, int64_t, bool, float, float) override {}
    void SetPaused(VoiceId, bool) override {}
    void SetGain(VoiceId, float) override {}
    void SetPitch(VoiceId, float) override {}
    void SetLoop(VoiceId, bool) override {}
    void Seek(VoiceId, int64_t) override {}
    void Render(float* out, int frames) override { std::fill(out, out + 2 * frames, 0.0f); }
};

}  // namespace

std::unique_ptr<AudioBackend> CreateNullBackend() {
    return std::make_unique<NullBackend>();
}

}  // namespace engine
