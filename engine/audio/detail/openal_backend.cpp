// OpenAL Soft back-ends: the default output device, and the loopback device that mixes into memory.
// Clips are uploaded as stereo (mono duplicated) and played on direct channels, so a clip sounds at
// exactly its gain on both speakers with no panning law in between. Streamed clips (music) are decoded
// into a short queue of buffers that is topped up every frame and before every mix.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/audio/detail/audio_backend.hpp"
#include "engine/audio/detail/vorbis_stream.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

constexpr int kMaxVoices = 128;
// A streamed voice's queue: buffers of this many frames (about 0.05 s each, 0.74 s in all). Small
// pieces keep the decoding of music even from frame to frame (a piece of 0.19 s cost a frame ten
// times its usual work every eleventh frame).
constexpr int kStreamBuffers = 16;
constexpr int kStreamFrames = 2048;
// Clips uploaded before the list of them grows; the most samples the mono-to-stereo copy keeps (512 KiB:
// a sound effect's; music is streamed).
constexpr size_t kBuffersReserved = 256;
constexpr size_t kUploadScratchKept = size_t{1} << 18;

class OpenAlBackend;
OpenAlBackend* g_live = nullptr;  // one OpenAL context at a time
// Each opened back-end takes the next number and marks its clip uploads with it. OpenAL may hand
// out the same buffer name again in a later context, so the name alone cannot tell whose buffer it
// is.
uint32_t g_nextSerial = 1;

class OpenAlBackend final : public AudioBackend {
  public:
    // Also cleans up after an Open that failed halfway, hence the null checks. Sources go before
    // buffers, since OpenAL refuses to delete a buffer still attached to a source.
    ~OpenAlBackend() override {
        for (auto& v : voices_) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
            // alGenBuffers makes all the names or none, so the first one stands for the whole
            // array.
            if (v.streamBuffers[0]) alDeleteBuffers(kStreamBuffers, v.streamBuffers.data());
        }
        for (ALuint b : buffers_) alDeleteBuffers(1, &b);
        alcMakeContextCurrent(nullptr);
        if (ctx_) alcDestroyContext(ctx_);
        if (dev_) alcCloseDevice(dev_);
        if (g_live == this) g_live = nullptr;
    }

    Result<void> Open(bool loopback) {
        loopback_ = loopback;
        // Room up front: a sound started for the first time in a steady game should not grow these.
        voices_.reserve(kMaxVoices);
        buffers_.reserve(kBuffersReserved);
        uploadScratch_.reserve(kUploadScratchKept);  // what the first mono clip would leave it anyway
        std::vector<ALCint> attrs;
        if (loopback) {
            if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
                return Fail("OpenAL has no loopback device");
            }
            auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
                alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
                alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
            render_ =
                reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            if (!open || !supported || !render_) {
                return Fail("OpenAL's loopback functions are missing");
            }
            dev_ = open(nullptr);
            if (!dev_) {
                return Fail("OpenAL could not open its loopback device");
            }
            if (!supported(dev_, kMixRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
                return Fail("OpenAL's loopback device cannot mix 44100 Hz stereo float");
            }
            // Float output is neither dithered nor limited: what the sources add up to is what we read.
            attrs = {ALC_FORMAT_CHANNELS_SOFT,
                     ALC_STEREO_SOFT,
                     ALC_FORMAT_TYPE_SOFT,
                     ALC_FLOAT_SOFT,
                     ALC_FREQUENCY,
                     kMixRate,
                     ALC_HRTF_SOFT,
                     ALC_FALSE,
                     ALC_OUTPUT_LIMITER_SOFT,
                     ALC_FALSE};
        } else {
            dev_ = alcOpenDevice(nullptr);
            if (!dev_) {
                return Fail("no audio output device");
            }
            attrs = {ALC_FREQUENCY, kMixRate, ALC_HRTF_SOFT, ALC_FALSE};
            if (alcIsExtensionPresent(dev_, "ALC_SOFT_pause_device")) {
                pause_ =
                    reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(dev_, "alcDevicePauseSOFT"));
                resume_ =
                    reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(dev_, "alcDeviceResumeSOFT"));
            }
        }
        // No effects: the context makes room for two effect sends on each of its voices otherwise (0.8 MiB).
        attrs.insert(attrs.end(), {ALC_MAX_AUXILIARY_SENDS, 0});
        attrs.push_back(0);
        ctx_ = alcCreateContext(dev_, attrs.data());
        if (!ctx_ || !alcMakeContextCurrent(ctx_)) {
            return Fail("OpenAL could not create a context");
        }
        directChannels_ = alIsExtensionPresent("AL_SOFT_direct_channels");
        alDistanceModel(AL_NONE);
        serial_ = g_nextSerial++;
        g_live = this;
        return Result<void>::Ok();
    }

    bool SetOutputPaused(bool paused) override {
        if (loopback_ || !pause_ || !resume_) return false;
        paused ? pause_(dev_) : resume_(dev_);
        return true;
    }

    const char* name() const override { return loopback_ ? "loopback" : "device"; }
    bool rendersOffline() const override { return loopback_; }

    VoiceId AcquireVoice() override {
        // An idle voice, else a new one, else one still playing out a tail (which is cut).
        for (size_t i = 0; i < voices_.size(); ++i)
            if (voices_[i].free && !voices_[i].draining) return Take(i);
        if (voices_.size() < kMaxVoices) {
            Voice v;
            alGetError();
            alGenSources(1, &v.source);
            if (alGetError() == AL_NO_ERROR) {
                alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
                alSource3f(v.source, AL_POSITION, 0, 0, 0);
                alSourcef(v.source, AL_ROLLOFF_FACTOR, 0);
                // Mixer groups may raise a sound above its recorded level (+dB).
                alSourcef(v.source, AL_MAX_GAIN, 16.0f);
                if (directChannels_) alSourcei(v.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
                voices_.push_back(std::move(v));
                return Take(voices_.size() - 1);
            }
        }
        for (size_t i = 0; i < voices_.size(); ++i)
            if (voices_[i].free) {
                Detach(voices_[i]);
                return Take(i);
            }
        return 0;
    }

    // The slot counts as free from here on and its id can be handed out again, so the caller must
    // drop the id. On the loopback device the tail is cut at once, even with letFinish.
    void ReleaseVoice(VoiceId id, bool letFinish) override {
        Voice* v = Find(id);
        if (!v) return;
        v->free = true;
        if (letFinish && !loopback_) {
            v->draining = true;  // detached once OpenAL reports it stopped
            return;
        }
        Detach(*v);
    }

    void Start(VoiceId id, const AudioClip& clip, int64_t offset, bool loop, float gain,
               float pitch) override {
        Voice* v = Find(id);
        if (!v) return;
        if (clip.streamed()) {
            StartStream(*v, clip, offset, loop, gain, pitch);
            return;
        }
        ALuint buffer = Upload(clip);
        if (!buffer) return;
        // Without a stream, TopUp skips this voice, and SetLoop and Seek act on the source itself.
        v->stream.reset();
        v->paused = false;
        // OpenAL rejects a new AL_BUFFER on a playing or paused source, so the stop comes first.
        alSourceStop(v->source);
        alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
        v->buffer = buffer;
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(v->source, AL_GAIN, gain);
        alSourcef(v->source, AL_PITCH, pitch);
        alSourcei(v->source, AL_SAMPLE_OFFSET, static_cast<ALint>(offset));
        alSourcePlay(v->source);
    }

    void SetPaused(VoiceId id, bool paused) override {
        if (Voice* v = Find(id)) {
            // Remembered so that TopUp and Seek do not start a stream that is meant to be paused.
            v->paused = paused;
            paused ? alSourcePause(v->source) : alSourcePlay(v->source);
        }
    }
    void SetGain(VoiceId id, float gain) override {
        if (Voice* v = Find(id)) alSourcef(v->source, AL_GAIN, gain);
    }
    void SetPitch(VoiceId id, float pitch) override {
        if (Voice* v = Find(id)) alSourcef(v->source, AL_PITCH, pitch);
    }
    void SetLoop(VoiceId id, bool loop) override {
        Voice* v = Find(id);
        if (!v) return;
        if (v->stream) {
            v->loop = loop;  // the stream wraps, not OpenAL's queue
            return;
        }
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    void Seek(VoiceId id, int64_t frame) override {
        Voice* v = Find(id);
        if (!v) return;
        if (!v->stream) {
            alSourcei(v->source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
            return;
        }
        alSourceStop(v->source);
        // Clearing the buffer empties the whole queue, which leaves every stream buffer ready to
        // refill from the new position.
        alSourcei(v->source, AL_BUFFER, 0);
        v->stream->Seek(frame);
        // Queue refuses to decode while ended is set, so a seek back from the end must clear it
        // first.
        v->ended = false;
        for (ALuint b : v->streamBuffers) Queue(*v, b);
        if (!v->paused) alSourcePlay(v->source);
    }

    // render_ is set only for the loopback device, so this may be called only when
    // rendersOffline() is true. The queues are refilled once per call, ahead of the mix that
    // consumes them.
    void Render(float* out, int frames) override {
        for (auto& v : voices_)
            if (v.stream) TopUp(v);
        if (frames > 0) render_(dev_, out, frames);
    }

    // Streams are topped up first: one that ran dry is restarted there, so the check on draining
    // voices does not take the gap for the end of the tail.
    void Update() override {
        for (auto& v : voices_)
            if (v.stream) TopUp(v);
        for (auto& v : voices_) {
            if (!v.draining) continue;
            ALint state = AL_STOPPED;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) Detach(v);
        }
    }

    // Uploads made by another back-end are ignored. Voices let go of the buffer first, tails
    // included, because OpenAL will not delete one in use.
    void Forget(const AudioClip::Upload& u) {
        if (u.owner != serial_ || !u.buffer) return;
        for (auto& v : voices_)
            if (v.buffer == u.buffer) Detach(v);
        alDeleteBuffers(1, &u.buffer);
        buffers_.erase(std::remove(buffers_.begin(), buffers_.end(), u.buffer), buffers_.end());
    }

  private:
    // One OpenAL source and what it plays. In use, free is false; idle, free is true and draining
    // false; playing out a tail, both are true, and the voice is taken again only when no idle or
    // new one can be had.
    struct Voice {
        ALuint source = 0;
        ALuint buffer = 0;
        bool free = true;
        bool draining = false;
        bool paused = false;
        // Streaming: the decoder, its buffers (made on first use), whether it wraps, and whether it ran out.
        std::unique_ptr<VorbisStream> stream;
        std::array<ALuint, kStreamBuffers> streamBuffers{};
        bool loop = false, ended = false;
    };

    // The decoder stays in a local until every step that can fail is past, so a failure leaves the
    // voice detached and silent.
    void StartStream(Voice& v, const AudioClip& clip, int64_t offset, bool loop, float gain, float pitch) {
        Detach(v);
        auto stream = std::make_unique<VorbisStream>();
        if (!stream->Open(clip.encoded())) {
            Log::Warning("The streamed clip '" + clip.name() + "' cannot be decoded");
            return;
        }
        if (!v.streamBuffers[0]) {
            alGetError();
            alGenBuffers(kStreamBuffers, v.streamBuffers.data());
            if (alGetError() != AL_NO_ERROR) {
                v.streamBuffers = {};
                Log::Warning("OpenAL could not make buffers for the clip '" + clip.name() + "'");
                return;
            }
        }
        stream->Seek(offset);
        v.stream = std::move(stream);
        v.loop = loop;
        v.ended = false;
        v.paused = false;
        // With AL_LOOPING on, OpenAL would repeat the queued pieces and not report them as
        // processed, so the queue would never move on.
        alSourcei(v.source, AL_LOOPING, AL_FALSE);
        alSourcef(v.source, AL_GAIN, gain);
        alSourcef(v.source, AL_PITCH, pitch);
        for (ALuint b : v.streamBuffers) Queue(v, b);
        alSourcePlay(v.source);
    }

    // Decodes the next piece into buffer and queues it; false (and nothing queued) at the end.
    bool Queue(Voice& v, ALuint buffer) {
        if (v.ended || !v.stream) return false;
        streamScratch_.resize(static_cast<size_t>(kStreamFrames) * 2);
        // A 10000-frame clip that does not loop gives 8192 frames, then 1808, then 0, which sets
        // ended. When it loops, the second piece is filled up with 6384 frames from the start.
        const int got = v.stream->Read(streamScratch_.data(), kStreamFrames, v.loop);
        if (got <= 0) {
            v.ended = true;
            return false;
        }
        // A stereo 16-bit frame takes 4 bytes, so a full piece is 8192 * 4 = 32768 bytes.
        // alBufferData copies them, so all voices can share the one scratch vector.
        alBufferData(buffer, AL_FORMAT_STEREO16, streamScratch_.data(), static_cast<ALsizei>(got * 4),
                     kMixRate);
        alSourceQueueBuffers(v.source, 1, &buffer);
        return true;
    }

    // Refills the buffers OpenAL has played, and restarts a voice that ran dry while it should sound.
    void TopUp(Voice& v) {
        ALint processed = 0;
        alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint b = 0;
            alSourceUnqueueBuffers(v.source, 1, &b);
            // Once the clip has ended this queues nothing and the queue shrinks by one. The
            // buffer's name stays in streamBuffers for a later Seek or start.
            Queue(v, b);
        }
        ALint state = AL_STOPPED, queued = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
        // A source that ran dry has all its buffers processed, so whatever is queued now is fresh.
        // A finished clip has an empty queue and is not restarted.
        if (state == AL_STOPPED && queued > 0 && !v.paused) alSourcePlay(v.source);
    }

    // Id 1 is slot 0. An id that is 0, negative or too large gives null, and the callers then do
    // nothing. The pointer can go stale when AcquireVoice grows voices_, so it must not be kept.
    Voice* Find(VoiceId id) {
        if (id <= 0 || static_cast<size_t>(id) > voices_.size()) return nullptr;
        return &voices_[static_cast<size_t>(id - 1)];
    }

    VoiceId Take(size_t i) {
        voices_[i].free = false;
        voices_[i].draining = false;
        return static_cast<VoiceId>(i + 1);
    }

    // Stops the sound and drops its data, but leaves free and the stream buffers' names as they
    // are, so the buffers serve the next stream on this voice.
    void Detach(Voice& v) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        v.buffer = 0;
        v.draining = false;
        v.stream.reset();
    }

    ALuint Upload(const AudioClip& clip) {
        if (clip.upload.owner == serial_ && clip.upload.buffer) return clip.upload.buffer;
        const std::vector<int16_t>& pcm = clip.pcm();
        std::vector<int16_t>& stereo = uploadScratch_;
        const int16_t* data = pcm.data();
        size_t count = pcm.size();
        if (clip.channels() == 1) {
            stereo.resize(pcm.size() * 2);
            for (size_t i = 0; i < pcm.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = pcm[i];
            data = stereo.data();
            count = stereo.size();
        }
        ALuint b = 0;
        alGetError();
        alGenBuffers(1, &b);
        alBufferData(b, AL_FORMAT_STEREO16, data, static_cast<ALsizei>(count * sizeof(int16_t)), kMixRate);
        // Kept for the next clip unless a long one made it big.
        if (stereo.capacity() > kUploadScratchKept) std::vector<int16_t>().swap(stereo);
        if (alGetError() != AL_NO_ERROR) {
            Log::Warning("OpenAL could not take the clip '" + clip.name() + "'");
            if (b) alDeleteBuffers(1, &b);
            return 0;
        }
        buffers_.push_back(b);
        clip.upload = {b, serial_};
        return b;
    }

    ALCdevice* dev_ = nullptr;
    ALCcontext* ctx_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    LPALCDEVICEPAUSESOFT pause_ = nullptr;
    LPALCDEVICERESUMESOFT resume_ = nullptr;
    bool loopback_ = false;
    bool directChannels_ = false;
    uint32_t serial_ = 0;
    std::vector<Voice> voices_;
    std::vector<ALuint> buffers_;
    std::vector<int16_t> streamScratch_;
    std::vector<int16_t> uploadScratch_;  // a mono clip made stereo for OpenAL
};

}  // namespace

Result<std::unique_ptr<AudioBackend>> CreateOpenAlBackend(bool loopback) {
    auto b = std::make_unique<OpenAlBackend>();
    // On failure b is destroyed on return, which closes whatever Open had opened.
    if (Result<void> opened = b->Open(loopback); !opened) return Fail(opened.error());
    return std::unique_ptr<AudioBackend>(std::move(b));
}

void ForgetClipUpload(const AudioClip::Upload& upload) {
    if (g_live) g_live->Forget(upload);
}

}  // namespace engine
