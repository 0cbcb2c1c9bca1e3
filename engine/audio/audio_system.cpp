#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/detail/audio_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/application.hpp"
#include "engine/time/time.hpp"

namespace engine {

namespace {
std::unique_ptr<AudioSystem> g_system;
uint32_t g_nextSerial = 1;
constexpr int kBlock = 4096;  // frames mixed per back-end call
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(std::move(backend)), serial_(g_nextSerial++) {
    starts_.reserve(32);
}

const char* AudioSystem::backendName() const {
    return backend_->name();
}

AudioSystem::~AudioSystem() {
    // Sources outlive the back-end: their voices die with it, the rest of their state stays.
    for (AudioSource* s : AudioSource::Registry()) {
        s->voice_ = 0;
        s->state_ = AudioSource::State::Stopped;
        s->paused_ = false;
        s->pos_ = 0;
        s->delayLeft_ = 0;
    }
}

AudioSystem* AudioSystem::current() {
    return g_system.get();
}

void AudioSystem::Detach() {
    if (!g_system) return;
    std::unique_ptr<AudioSystem> old = std::move(g_system);
    old.reset();
}

AudioSystem& AudioSystem::Attach(Engine& engine, AudioBackendKind kind) {
    Detach();  // one OpenAL context at a time
    AudioClip::InstallLoader();
    if (kind == AudioBackendKind::Auto)
        kind = engine.config().headless ? AudioBackendKind::Loopback : AudioBackendKind::Device;
    // Without a device in use, keep OpenAL from probing sound servers (and printing about them).
    if (kind == AudioBackendKind::Loopback) setenv("ALSOFT_DRIVERS", "null", 0);

    std::unique_ptr<AudioBackend> backend;
    if (kind == AudioBackendKind::Device) {
        if (auto device = CreateOpenAlBackend(false)) {
            backend = std::move(*device);
        } else {
            Log::Warning(device.error() + "; mixing to nowhere on the loopback device");
            kind = AudioBackendKind::Loopback;
        }
    }
    if (!backend && kind == AudioBackendKind::Loopback) {
        if (auto loop = CreateOpenAlBackend(true)) {
            backend = std::move(*loop);
        } else {
            Log::Warning(loop.error() + "; the game goes on without sound");
        }
    }
    if (!backend) backend = CreateNullBackend();

    g_system.reset(new AudioSystem(std::move(backend)));
    uint32_t serial = g_system->serial_;
    engine.AddHook(FramePhase::EndOfFrame, [serial] {
        AudioSystem* sys = current();
        if (!sys || sys->serial_ != serial) return;
        // The first frame has not moved the real-time clock yet; it lasted one frame time all the same.
        double now = Time::realtime();
        double dt = sys->started_ ? now - sys->lastRealtime_ : Time::unscaledDeltaTime();
        sys->started_ = true;
        sys->lastRealtime_ = now;
        sys->FollowAppPause();
        sys->Advance(dt);
    });
    engine.AddHook(FramePhase::Shutdown, [serial] {
        if (AudioSystem* sys = current(); sys && sys->serial_ == serial) Detach();
    });
    return *g_system;
}

void AudioSystem::FollowAppPause() {
    bool paused = Application::isPaused();
    if (paused == appPaused_) return;
    appPaused_ = paused;
    bool held = backend_->SetOutputPaused(paused) && paused;
    if (held != outputPaused_) Log::Info(held ? "output paused" : "output resumed");
    outputPaused_ = held;
}

void AudioSystem::Advance(double seconds) {
    if (!(seconds > 0)) return;
    double exact = seconds * kMixRate + carry_;
    // The epsilon absorbs rounding in the clock (1/60 s summed is not exactly a whole number of samples).
    double whole = std::floor(exact + 1e-6);
    carry_ = std::max(0.0, exact - whole);
    AdvanceFrames(static_cast<int64_t>(whole));
}

void AudioSystem::AdvanceFrames(int64_t n) {
    backend_->Update();
    if (n <= 0) return;
    auto& sources = AudioSource::Registry();

    // Settings changed since the last frame (volume, mixer levels, pitch, loop) reach the voices first.
    for (AudioSource* s : sources) {
        if (!s->voice_ || s->state_ != AudioSource::State::Playing) continue;
        float g = s->effectiveGain(), p = s->clampedPitch();
        if (g != s->sentGain_) backend_->SetGain(s->voice_, s->sentGain_ = g);
        if (p != s->sentPitch_) backend_->SetPitch(s->voice_, s->sentPitch_ = p);
        if (s->loop != s->sentLoop_) backend_->SetLoop(s->voice_, s->sentLoop_ = s->loop);
    }

    // Delayed sources that start inside this block, at their exact sample.
    std::vector<Start>& starts = starts_;
    starts.clear();
    for (AudioSource* s : sources) {
        if (s->state_ != AudioSource::State::Delayed || s->paused_) continue;
        if (s->delayLeft_ < n)
            starts.push_back({s->delayLeft_, s});
        else
            s->delayLeft_ -= n;
    }
    // In order of their sample, those at the same one as they came (an insertion sort: a few at most,
    // and std::stable_sort would ask for a buffer).
    for (size_t i = 1; i < starts.size(); ++i)
        for (size_t j = i; j > 0 && starts[j].at < starts[j - 1].at; --j) std::swap(starts[j], starts[j - 1]);

    bool offline = backend_->rendersOffline();
    auto render = [&](int64_t frames) {
        while (frames > 0) {
            int chunk = static_cast<int>(std::min<int64_t>(frames, kBlock));
            scratch_.resize(static_cast<size_t>(chunk) * 2);
            if (offline)
                backend_->Render(scratch_.data(), chunk);
            else
                std::fill(scratch_.begin(), scratch_.end(), 0.0f);
            if (capture_) captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
            frames -= chunk;
        }
    };
    int64_t done = 0;
    for (const Start& st : starts) {
        if (offline || capture_) render(st.at - done);
        done = st.at;
        st.source->state_ = AudioSource::State::Playing;
        st.source->delayLeft_ = st.at;  // kept for the advance below: frames of this block not yet sounding
        st.source->StartVoice(static_cast<int64_t>(st.source->pos_));
    }
    if (offline || capture_) render(n - done);

    // Every playing source moves on by what it sounded of this block.
    for (AudioSource* s : sources) {
        if (s->state_ != AudioSource::State::Playing || s->paused_) continue;
        int64_t silentPart = s->delayLeft_;
        s->delayLeft_ = 0;
        double len = static_cast<double>(s->clipFrames());
        if (len <= 0) {
            s->state_ = AudioSource::State::Stopped;
            continue;
        }
        s->pos_ += static_cast<double>(n - silentPart) * s->clampedPitch();
        if (s->pos_ < len) continue;
        if (s->loop) {
            s->pos_ = std::fmod(s->pos_, len);
        } else {
            s->state_ = AudioSource::State::Stopped;
            s->pos_ = 0;
            s->ReleaseVoice(true);
        }
    }
    clock_ += n;
}

}  // namespace engine
