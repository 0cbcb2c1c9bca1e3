/*
 * Turns sound files and generated samples into clips that hold either 16-bit samples at the mixing
 * rate or, for long Ogg Vorbis files, the encoded bytes. ReadSound chooses the decoder from the
 * first bytes, ConvertToMix brings the result to the common form and AudioClipFactory builds the
 * clip. Load and LoadAll go through Resources, which calls LoadResource and so has to be given
 * that loader first, while LoadFile reads directly. Errors travel up as Result values until
 * LoadResource or a public function logs them and gives back null.
 */
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/audio/detail/audio_backend.hpp"
#include "engine/audio/detail/vorbis_stream.hpp"
#include "engine/core/error_policy.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

namespace fs = std::filesystem;

// Builds the two kinds of clip. Make fills pcm_ and leaves encoded_ null, MakeStreamed fills
// encoded_ and streamFrames_ and leaves pcm_ empty. DecodeAll tells them apart by encoded_ alone,
// so a clip must not be given both.
struct AudioClipFactory {
    static std::shared_ptr<AudioClip> Make(std::string name, std::string path, int channels,
                                           std::vector<int16_t> pcm) {
        auto c = std::shared_ptr<AudioClip>(new AudioClip());
        c->name_ = std::move(name);
        c->path_ = std::move(path);
        c->channels_ = channels;
        c->pcm_ = std::move(pcm);
        return c;
    }
    static std::shared_ptr<AudioClip> MakeStreamed(std::string name, std::string path, int channels,
                                                   int64_t frames, std::string bytes) {
        auto c = std::shared_ptr<AudioClip>(new AudioClip());
        c->name_ = std::move(name);
        c->path_ = std::move(path);
        c->channels_ = channels;
        c->streamFrames_ = frames;
        // Shared and constant, so a stream can be opened on the same bytes without copying them.
        c->encoded_ = std::make_shared<const std::string>(std::move(bytes));
        return c;
    }
};

namespace {

// Cuts the folders and the last extension: "a/b.tar.ogg" gives "b.tar". A name whose only dot is
// its first character is kept whole.
std::string StemOf(const std::string& path) {
    std::string s = path;
    if (size_t slash = s.find_last_of("/\\"); slash != std::string::npos) s = s.substr(slash + 1);
    if (size_t dot = s.rfind('.'); dot != std::string::npos && dot > 0) s = s.substr(0, dot);
    return s;
}

// The most a clip may hold once converted: a header with a tiny sample rate would otherwise ask for
// gigabytes.
constexpr double kMaxClipSeconds = 10 * 60;
constexpr double kMaxClipBytes = 64.0 * 1024 * 1024;

// Sound at the mixing rate: 16-bit samples, mono or stereo.
struct MixPcm {
    // Stereo samples are interleaved left, right.
    std::vector<int16_t> samples;
    int channels = 1;
};

// Converts raw audio of any SDL format to 16-bit at the mixing rate, mono stays mono, more than one
// channel becomes stereo.
Result<MixPcm> ConvertToMix(const Uint8* data, size_t bytes, SDL_AudioFormat format, int channels, int rate) {
    MixPcm out;
    out.channels = channels == 1 ? 1 : 2;
    // Worked out in floating point and before anything is allocated: 48000 frames at a claimed 8
    // Hz would last 6000 seconds and are refused here. Callers must have checked that channels and
    // rate are above zero, since both are divisors.
    const double inFrames =
        static_cast<double>(bytes) / (SDL_AUDIO_BITSIZE(format) / 8.0 * static_cast<double>(channels));
    const double seconds = inFrames / rate;
    const double convertedBytes = seconds * kMixRate * out.channels * static_cast<double>(sizeof(int16_t));
    if (seconds > kMaxClipSeconds || convertedBytes > kMaxClipBytes)
        return Fail("is too long (" + std::to_string(static_cast<long long>(seconds)) + " s at " +
                    std::to_string(rate) + " Hz; at most 10 minutes and 64 MiB)");
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                          static_cast<Uint8>(out.channels), kMixRate) < 0)
        return Fail(SDL_GetError());
    size_t frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<size_t>(channels);
    bytes -= bytes % frameBytes;  // a torn last frame is dropped
    // SDL converts in place and its intermediate steps can be larger than the input, so the buffer
    // needs len_mult times the source size.
    std::vector<Uint8> work(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::copy(data, data + bytes, work.begin());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return Fail(SDL_GetError());
    // When no conversion is needed SDL_ConvertAudio is not called and len_cvt says nothing; the
    // source bytes are already in the final form.
    size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    std::vector<int16_t>& pcm = out.samples;
    pcm.resize(outBytes / sizeof(int16_t));
    std::copy_n(work.data(), pcm.size() * sizeof(int16_t), reinterpret_cast<Uint8*>(pcm.data()));
    // Keeps whole frames only, so a stereo clip never ends on a lone left sample.
    pcm.resize(pcm.size() - pcm.size() % static_cast<size_t>(out.channels));
    if (pcm.empty()) return Fail("holds no samples");
    return out;
}

// Decodes Ogg Vorbis bytes whole, or keeps them for streaming when long.
Result<std::shared_ptr<AudioClip>> DecodeOgg(std::string& bytes, const std::string& file,
                                             const std::string& clipPath) {
    int channels = 0, rate = 0;
    int64_t length = 0;
    // Streamed bytes never pass through ConvertToMix, so only files already at the mixing rate
    // with one or two channels qualify. Everything else is decoded whole, whatever its length. The
    // bytes are moved into the clip, which leaves the caller's string unusable.
    if (VorbisStream::Probe(bytes, channels, rate, length) && rate == kMixRate && channels <= 2 &&
        static_cast<double>(length) > kStreamSeconds * kMixRate)
        return AudioClipFactory::MakeStreamed(StemOf(file), clipPath, channels, length, std::move(bytes));
    short* decoded = nullptr;
    // Returns the number of frames per channel, negative on failure, and allocates the samples
    // with malloc; they have to be freed on every way out.
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames <= 0 || !decoded || channels < 1 || rate <= 0) {
        std::free(decoded);
        return Fail(frames == 0 ? "holds no samples" : "is not a readable Ogg Vorbis file");
    }
    Result<MixPcm> pcm =
        ConvertToMix(reinterpret_cast<const Uint8*>(decoded),
                     static_cast<size_t>(frames) * channels * sizeof(short), AUDIO_S16SYS, channels, rate);
    // ConvertToMix has copied what it needs, so the decoder's buffer is released before the result
    // is looked at, for success and failure alike.
    std::free(decoded);
    if (!pcm) return Fail(pcm.error());
    return AudioClipFactory::Make(StemOf(file), clipPath, pcm->channels, std::move(pcm->samples));
}

// Reads a sound file: Ogg Vorbis (by its "OggS" start) or WAV; never throws.
Result<std::shared_ptr<AudioClip>> ReadSound(const std::string& file, const std::string& clipPath) {
    // Quietly: the caller reports a missing clip once, with its own words.
    std::optional<std::string> bytes = Files::Exists(file) ? Files::ReadText(file, false) : std::nullopt;
    if (!bytes) return Fail("cannot be read");
    // The content decides, not the extension: an Ogg file named .wav still decodes. Anything
    // without this start is tried as WAV.
    if (bytes->rfind("OggS", 0) == 0) return DecodeOgg(*bytes, file, clipPath);
    // SDL reads straight from this memory without copying it, so bytes must stay alive until the
    // WAV is loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) return Fail(SDL_GetError());
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 len = 0;
    // The 1 makes SDL close rw itself, also when loading fails.
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &data, &len)) return Fail(SDL_GetError());
    // ConvertToMix divides by both values, so a header with zero in either is stopped here.
    Result<MixPcm> pcm = wav.channels < 1 || wav.freq <= 0
                             ? Result<MixPcm>(Fail("has no channels"))
                             : ConvertToMix(data, len, wav.format, wav.channels, wav.freq);
    SDL_FreeWAV(data);
    if (!pcm) return Fail(pcm.error());
    return AudioClipFactory::Make(StemOf(file), clipPath, pcm->channels, std::move(pcm->samples));
}

// "file:///a/b%20c.wav" → "/a/b c.wav"; a plain path is taken as it is. "" for other addresses (the game
// reads nothing over the network) and for file addresses naming another host.
std::string FileOfAddress(const std::string& address) {
    // A path without "://" is returned untouched, so a percent sign in it is not decoded.
    if (address.rfind("file://", 0) != 0) return address.find("://") == std::string::npos ? address : "";
    std::string p = address.substr(7);
    if (p.rfind("localhost/", 0) == 0) p = p.substr(9);
    // If no slash comes first now, the address starts with some other host.
    if (p.empty() || p[0] != '/') return "";
    std::string out;
    for (size_t i = 0; i < p.size(); ++i) {
        // Checking both digits first keeps stoi from throwing; a percent sign without two hex
        // digits after it stays as text. "%20" gives 32, a space.
        if (p[i] == '%' && i + 2 < p.size() && std::isxdigit(static_cast<unsigned char>(p[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(p[i + 2]))) {
            out += static_cast<char>(std::stoi(p.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += p[i];
        }
    }
    return out;
}

// Resource paths stay inside the data folder.
bool IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\' || path.find('\0') != std::string::npos)
        return false;
    // Compares whole path parts, so "a..b" is allowed while "x/../y" is refused even though it
    // would end up inside.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

std::string DataDir() {
    // Without a running engine this is empty: LoadResource then looks relative to the working
    // directory, and LoadAll skips its folder search.
    return Engine::HasCurrent() ? Engine::Get().config().dataDir : std::string();
}

// Files already reported missing or damaged: the warning is given once, later asks are silent.
std::set<std::string>& Reported() {
    // Lives as long as the program. Refused paths are stored with a "path:" prefix, unreadable
    // files under their file name.
    static std::set<std::string> r;
    return r;
}

std::shared_ptr<AudioClip> LoadResource(const std::string& path) {
    // File addresses skip the folder check and the once-only warning: LoadFile reports a failure
    // on each call.
    if (path.rfind("file://", 0) == 0) return AudioClip::LoadFile(path);
    if (!IsSafeResourcePath(path)) {
        // insert tells through second whether the entry is new, which is true only the first time.
        if (Reported().insert("path:" + path).second)
            Log::Warning("The audio clip path '" + path + "' leaves the data folder");
        return nullptr;
    }
    std::string file = AudioClip::FileOf((fs::path(DataDir()) / path).string());
    Result<std::shared_ptr<AudioClip>> clip = ReadSound(file, path);
    if (!clip && Reported().insert(file).second)
        Log::Warning("The audio clip '" + path + "' could not be loaded from " + file + ": " + clip.error());
    return clip.value_or(nullptr);
}

}  // namespace

AudioClip::~AudioClip() {
    if (upload.buffer) ForgetClipUpload(upload);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::span<const float> samples, int channels,
                                             int sampleRate) {
    // At least one whole frame is required, so a single sample is too few for stereo.
    if ((channels != 1 && channels != 2) || sampleRate <= 0 ||
        samples.size() < static_cast<size_t>(channels)) {
        Log::Warning("The generated audio clip '" + name + "' has no usable samples");
        return nullptr;
    }
    // Drops an incomplete last frame: five stereo samples become four.
    std::vector<float> in(samples.begin(), samples.end() - static_cast<long>(samples.size() % channels));
    // NaN and infinity become silence, and the clamp keeps the scaled value within 16 bits.
    for (float& f : in) f = std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    std::vector<int16_t> pcm;
    if (sampleRate == kMixRate) {
        pcm.resize(in.size());
        // Scaling by 32767 on both sides maps 1 to 32767 and -1 to -32767.
        for (size_t i = 0; i < in.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(in[i] * 32767.0f));
    } else {
        // With one or two channels the conversion keeps the count, so channels still describes the
        // result below.
        Result<MixPcm> mixed = ConvertToMix(reinterpret_cast<const Uint8*>(in.data()),
                                            in.size() * sizeof(float), AUDIO_F32SYS, channels, sampleRate);
        if (!mixed) {
            Log::Warning("The generated audio clip '" + name + "' could not be resampled: " + mixed.error());
            return nullptr;
        }
        pcm = std::move(mixed->samples);
    }
    return AudioClipFactory::Make(std::move(name), "", channels, std::move(pcm));
}

// Goes around Resources, so every call reads and decodes the file anew and returns a separate
// clip.
std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& pathOrUrl) {
    std::string file = FileOfAddress(pathOrUrl);
    Result<std::shared_ptr<AudioClip>> clip =
        file.empty() ? Fail("not a local file") : ReadSound(file, pathOrUrl);
    if (!clip) Log::Warning("The audio file " + pathOrUrl + " could not be loaded: " + clip.error());
    return clip.value_or(nullptr);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    InstallLoader();
    return Resources::Get<AudioClip>(resourcePath);
}

std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> AudioClip::LoadAll(
    const std::string& folder) {
    InstallLoader();
    // The slash keeps "sfx" from also matching "sfx2/hit". An empty folder stays empty and stands
    // for everything.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> out =
        Resources::GetAll<AudioClip>(prefix);
    std::string dir = DataDir();
    std::error_code ec;
    // The path check refuses an empty path, so "." takes the place of the whole data folder.
    if (!dir.empty() && IsSafeResourcePath(prefix.empty() ? "." : prefix)) {
        fs::path root = fs::path(dir) / prefix;
        std::vector<std::string> found;
        // The error code forms do not throw: a folder that does not exist just ends the search
        // with nothing found.
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec) ||
                (it->path().extension() != ".ogg" && it->path().extension() != ".wav"))
                continue;
            // Gives the form that Load expects, with forward slashes and no extension:
            // ui/click.ogg below "sfx/" becomes "sfx/ui/click".
            std::string rel = fs::relative(it->path(), root, ec).replace_extension().generic_string();
            if (!ec) found.push_back(prefix + rel);
        }
        // A clip kept both ways is one clip.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (const std::string& p : found) {
            bool known = std::any_of(out.begin(), out.end(), [&](auto& e) { return e.first == p; });
            if (known) continue;
            // Files that fail to load are left out of the result.
            if (auto clip = Resources::Get<AudioClip>(p)) out.emplace_back(p, std::move(clip));
        }
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return out;
}

std::vector<int16_t> AudioClip::DecodeAll() const {
    // A clip held in memory is returned as a copy.
    if (!encoded_) return pcm_;
    VorbisStream stream;
    if (!stream.Open(encoded_)) return {};
    // The stream is read as two channels even for a mono clip, so the buffer holds two samples per
    // frame.
    std::vector<int16_t> stereo(static_cast<size_t>(streamFrames_) * 2);
    const int got = stream.Read(stereo.data(), static_cast<int>(streamFrames_), false);
    // Fewer frames may arrive than the clip's stored length, so the rest is cut off.
    stereo.resize(static_cast<size_t>(got) * 2);
    if (channels_ == 2) return stereo;
    std::vector<int16_t> mono(static_cast<size_t>(got));
    // Takes the left sample of each pair.
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i];
    return mono;
}

// Ogg is preferred when both exist. With neither, the .wav name is returned unchecked and the read
// that follows reports the failure.
std::string AudioClip::FileOf(const std::string& withoutExtension) {
    std::string ogg = withoutExtension + ".ogg";
    return Files::Exists(ogg) ? ogg : withoutExtension + ".wav";
}

void AudioClip::InstallLoader() {
    // Resources::Reset(true) forgets loaders, so Load and LoadAll install it again on every use.
    Resources::SetLoader<AudioClip>(LoadResource);
}

}  // namespace engine
