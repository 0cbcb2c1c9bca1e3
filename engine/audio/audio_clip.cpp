/*
 * Turns sound files and generated samples into clips of 16-bit mono or stereo sound at the mixing
 * rate. A file's bytes pass from ReadSound to DecodeSound, which picks the Ogg or WAV decoder;
 * both check the declared format before decoding and send the samples through ConvertToMix. Long
 * Ogg files already at the mixing rate keep their encoded bytes instead. Load and LoadAll go
 * through Resources, which needs LoadResource installed as its loader first. Failures travel as a
 * Result with a reason until LoadFile or LoadResource logs it and returns null.
 */
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/audio/detail/audio_backend.hpp"
#include "engine/audio/detail/sound_bounds.hpp"
#include "engine/audio/detail/vorbis_stream.hpp"
#include "engine/audio/detail/wav_header.hpp"
#include "engine/core/error_policy.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/data_index.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

namespace fs = std::filesystem;

// Fills a clip in one of two forms: samples in pcm_, or Vorbis bytes in encoded_ with their length
// in streamFrames_. DecodeAll tells them apart by whether encoded_ is set, so a clip should not be
// given both.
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
        c->encoded_ = std::make_shared<const std::string>(std::move(bytes));
        return c;
    }
};

namespace {

// Accepts both kinds of slash and removes the last extension only: "a/b.c.ogg" gives "b.c". A name
// that begins with its only dot, such as ".wav", is kept whole.
std::string StemOf(const std::string& path) {
    std::string s = path;
    if (size_t slash = s.find_last_of("/\\"); slash != std::string::npos) s = s.substr(slash + 1);
    if (size_t dot = s.rfind('.'); dot != std::string::npos && dot > 0) s = s.substr(0, dot);
    return s;
}

// Sound at the mixing rate: 16-bit samples, mono or stereo.
struct MixPcm {
    std::vector<int16_t> samples;
    int channels = 1;
};

// Converts raw audio of any SDL format to 16-bit at the mixing rate, mono stays mono, more than one
// channel becomes stereo.
Result<MixPcm> ConvertToMix(const Uint8* data, size_t bytes, SDL_AudioFormat format, int channels, int rate) {
    MixPcm out;
    out.channels = channels == 1 ? 1 : 2;
    // The length is worked out in floating point before any buffer is made, so huge inputs are
    // refused rather than overflowing an integer. 176400 bytes of 16-bit stereo at 44100 Hz are
    // 44100 frames, or 1 second.
    const double inFrames =
        static_cast<double>(bytes) / (SDL_AUDIO_BITSIZE(format) / 8.0 * static_cast<double>(channels));
    const double seconds = inFrames / rate;
    const double convertedBytes = seconds * kMixRate * out.channels * static_cast<double>(sizeof(int16_t));
    if (seconds > kMaxSoundSeconds || convertedBytes > static_cast<double>(kMaxSoundBytes))
        return Fail("is too long (" + std::to_string(static_cast<long long>(seconds)) + " s at " +
                    std::to_string(rate) + " Hz; at most 10 minutes and 64 MiB)");
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                          static_cast<Uint8>(out.channels), kMixRate) < 0)
        return Fail(SDL_GetError());
    size_t frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<size_t>(channels);
    bytes -= bytes % frameBytes;  // a torn last frame is dropped
    // SDL converts in place, and the data may grow on the way, so the buffer must hold len_mult
    // times the input. The minimum of 1 keeps room for the plain copy.
    std::vector<Uint8> work(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::copy(data, data + bytes, work.begin());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return Fail(SDL_GetError());
    // After a conversion the real length is in len_cvt, which can be less than the buffer; the
    // rest is not sound.
    size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    std::vector<int16_t>& pcm = out.samples;
    pcm.resize(outBytes / sizeof(int16_t));
    std::copy_n(work.data(), pcm.size() * sizeof(int16_t), reinterpret_cast<Uint8*>(pcm.data()));
    // Drops an odd last sample so that stereo sound ends on a whole frame.
    pcm.resize(pcm.size() - pcm.size() % static_cast<size_t>(out.channels));
    if (pcm.empty()) return Fail("holds no samples");
    return out;
}

// Decodes Ogg Vorbis bytes whole, or keeps them for streaming when long. The declared format is checked
// before any sample is made, and decoding stops at the bound whatever the stream turns out to hold.
Result<std::shared_ptr<AudioClip>> DecodeOgg(std::string bytes, const std::string& name,
                                             const std::string& clipPath) {
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    VorbisStream stream;
    if (!stream.Open(shared)) {
        // The stream would not open, but its header may still be readable; then a refused format
        // is reported instead of the vaguer message below.
        VorbisInfo declared;
        if (VorbisStream::Probe(*shared, declared))
            if (auto refusal = RefuseSoundFormat(declared.channels, declared.rate, declared.frames))
                return Fail(*refusal);
        return Fail("is not a readable Ogg Vorbis file");
    }
    const VorbisInfo info = stream.info();
    if (auto refusal = RefuseSoundFormat(info.channels, info.rate, info.frames)) return Fail(*refusal);
    // Streaming is kept for files already at the mixing rate, whose frames need no conversion. A
    // long file at another rate is decoded whole and resampled below.
    if (info.rate == kMixRate && static_cast<double>(info.frames) > kStreamSeconds * kMixRate)
        return AudioClipFactory::MakeStreamed(name, clipPath, info.channels, info.frames,
                                              std::string(*shared));
    std::vector<int16_t> decoded;
    stream.ReadNative(decoded, std::min(info.frames, MaxSoundFrames(info.channels, info.rate)));
    if (decoded.empty()) return Fail("holds no samples");
    Result<MixPcm> pcm =
        ConvertToMix(reinterpret_cast<const Uint8*>(decoded.data()), decoded.size() * sizeof(int16_t),
                     AUDIO_S16SYS, info.channels, info.rate);
    if (!pcm) return Fail(pcm.error());
    return AudioClipFactory::Make(name, clipPath, pcm->channels, std::move(pcm->samples));
}

// Decodes WAV bytes through SDL, once their declared format is within the bounds.
Result<std::shared_ptr<AudioClip>> DecodeWav(std::string bytes, const std::string& name,
                                             const std::string& clipPath) {
    Result<WavHeader> header = ReadWavHeader(bytes);
    if (!header) return Fail(header.error());
    if (header->frames == 0) return Fail("holds no samples");
    if (auto refusal = RefuseSoundFormat(header->channels, header->rate, header->frames))
        return Fail(*refusal);
    // SDL reads straight from this memory without copying it, so bytes must stay alive and
    // unchanged until the load is done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Fail(SDL_GetError());
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 len = 0;
    // The 1 makes SDL close rw itself, on failure too, so no path here has to.
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &data, &len)) return Fail(SDL_GetError());
    // What SDL actually read is checked again, as it may differ from the header. The frame count
    // is passed as 0 because ConvertToMix measures the length from the bytes it gets.
    Result<MixPcm> pcm = RefuseSoundFormat(wav.channels, wav.freq, 0)
                             ? Result<MixPcm>(Fail("has a format SDL reads otherwise than its header says"))
                             : ConvertToMix(data, len, wav.format, wav.channels, wav.freq);
    // Freed before the result is looked at, so success and failure both release it; the converted
    // samples are a copy.
    SDL_FreeWAV(data);
    if (!pcm) return Fail(pcm.error());
    return AudioClipFactory::Make(name, clipPath, pcm->channels, std::move(pcm->samples));
}

// The content decides, not the file name: Ogg data in a file named .wav still goes to the Ogg
// decoder.
Result<std::shared_ptr<AudioClip>> DecodeSound(std::string bytes, const std::string& name,
                                               const std::string& clipPath) {
    if (bytes.rfind("OggS", 0) == 0) return DecodeOgg(std::move(bytes), name, clipPath);
    return DecodeWav(std::move(bytes), name, clipPath);
}

// Reads a sound file: Ogg Vorbis (by its "OggS" start) or WAV; never throws.
Result<std::shared_ptr<AudioClip>> ReadSound(const std::string& file, const std::string& clipPath) {
    // The size is asked first so that an oversized file is refused without reading it; the read
    // below is given the same limit.
    std::optional<uint64_t> size = Files::Size(file);
    if (!size) return Fail("cannot be read");
    if (*size > static_cast<uint64_t>(kMaxSoundFileBytes)) return Fail("is larger than 64 MiB");
    // Quietly: the caller reports a missing clip once, with its own words.
    std::optional<std::string> bytes = Files::ReadText(file, false, static_cast<size_t>(kMaxSoundFileBytes));
    if (!bytes) return Fail("cannot be read");
    return DecodeSound(std::move(*bytes), StemOf(file), clipPath);
}

// "file:///a/b%20c.wav" → "/a/b c.wav"; a plain path is taken as it is. "" for other addresses (the game
// reads nothing over the network) and for file addresses naming another host.
std::string FileOfAddress(const std::string& address) {
    // A plain path is used as it stands, but one with "://" in it is some other kind of address
    // and gives "".
    if (address.rfind("file://", 0) != 0) return address.find("://") == std::string::npos ? address : "";
    std::string p = address.substr(7);
    // Cuts 9 characters, one less than the match, to keep the slash: "localhost/a.wav" becomes
    // "/a.wav". Any other host name then fails the leading slash test below.
    if (p.rfind("localhost/", 0) == 0) p = p.substr(9);
    if (p.empty() || p[0] != '/') return "";
    std::string out;
    for (size_t i = 0; i < p.size(); ++i) {
        // Both hex digits must be there; otherwise the percent sign is kept as an ordinary
        // character.
        if (p[i] == '%' && i + 2 < p.size() && std::isxdigit(static_cast<unsigned char>(p[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(p[i + 2]))) {
            // "%20" is 0x20, a space. The two digits are then skipped, and the loop steps past the
            // percent sign.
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
    // Refuses absolute paths, and a zero byte, at which C file functions would end the name early.
    if (path.empty() || path[0] == '/' || path[0] == '\\' || path.find('\0') != std::string::npos)
        return false;
    // Compares whole path parts, so "a/../b" is refused while a name like "a..b" passes.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// Empty when no engine is running; LoadAll then skips its search of the data folder.
std::string DataDir() {
    return Engine::hasCurrent() ? Engine::Get().config().dataDir : std::string();
}

// Files already reported missing or damaged: the warning is given once, later asks are silent.
std::set<std::string>& Reported() {
    static std::set<std::string> r;
    return r;
}

// The loader that Resources calls for clips. The path has no extension, since FileOf picks one;
// file addresses go to LoadFile, which warns on each failure instead of once.
std::shared_ptr<AudioClip> LoadResource(const std::string& path) {
    if (path.rfind("file://", 0) == 0) return AudioClip::LoadFile(path);
    if (!IsSafeResourcePath(path)) {
        // insert reports whether the entry is new, so the warning comes out the first time only.
        // The "path:" prefix keeps these entries apart from the file names recorded below.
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

// Makes a clip from float samples, interleaved when stereo. Unusable input or a failed resampling
// gives a warning and null, so callers must check the result.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::span<const float> samples, int channels,
                                             int sampleRate) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0 ||
        samples.size() < static_cast<size_t>(channels)) {
        Log::Warning("The generated audio clip '" + name + "' has no usable samples");
        return nullptr;
    }
    // An incomplete last frame is left out: 5 stereo samples become 4.
    std::vector<float> in(samples.begin(), samples.end() - static_cast<long>(samples.size() % channels));
    // Infinities and NaN become silence and the rest is held to -1..1, or the conversion to 16
    // bits below could overflow.
    for (float& f : in) f = std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    std::vector<int16_t> pcm;
    if (sampleRate == kMixRate) {
        pcm.resize(in.size());
        // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767.
        for (size_t i = 0; i < in.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(in[i] * 32767.0f));
    } else {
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

Result<std::shared_ptr<AudioClip>> AudioClip::Decode(std::string bytes, const std::string& name) {
    return DecodeSound(std::move(bytes), name, "");
}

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

// Joins the clips Resources returns for the folder with the sound files the data index lists
// there, each path once, sorted by path.
std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> AudioClip::LoadAll(
    const std::string& folder) {
    InstallLoader();
    // The added slash stops "sfx" from also matching a folder called "sfx2".
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> out =
        Resources::GetAll<AudioClip>(prefix);
    // An empty prefix means the whole data folder, but the path check refuses empty paths, so "."
    // stands in for it.
    if (!DataDir().empty() && IsSafeResourcePath(prefix.empty() ? "." : prefix)) {
        std::vector<std::string> found;
        for (const std::string& file : DataIndex::Under(prefix)) {
            const size_t dot = file.rfind('.');
            // A last dot followed by a slash belongs to a folder name, as in "v1.2/readme", and is
            // no extension.
            if (dot == std::string::npos || file.find('/', dot) != std::string::npos) continue;
            const std::string ext = file.substr(dot);
            // Stored without the extension, as resource paths are written, so x.ogg and x.wav
            // become equal entries.
            if (ext == ".ogg" || ext == ".wav") found.push_back(file.substr(0, dot));
        }
        // A clip kept both ways is one clip.
        std::sort(found.begin(), found.end());
        // unique removes neighbours only, which is why the list is sorted first.
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (const std::string& p : found) {
            bool known = std::any_of(out.begin(), out.end(), [&](auto& e) { return e.first == p; });
            if (known) continue;
            // A file that fails to load is left out of the list rather than added as null.
            if (auto clip = Resources::Get<AudioClip>(p)) out.emplace_back(p, std::move(clip));
        }
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return out;
}

// Returns a copy of the samples held, or decodes a streamed clip from the start with a stream of
// its own on each call, which is costly for long sounds. Empty when the stream cannot be opened.
std::vector<int16_t> AudioClip::DecodeAll() const {
    if (!encoded_) return pcm_;
    VorbisStream stream;
    if (!stream.Open(encoded_)) return {};
    std::vector<int16_t> out;
    stream.ReadNative(out, streamFrames_);
    return out;
}

// Prefers the Ogg file when both exist. The .wav name is returned without checking that it exists,
// so a missing clip shows up when the file is read.
std::string AudioClip::FileOf(const std::string& withoutExtension) {
    std::string ogg = withoutExtension + ".ogg";
    return Files::Exists(ogg) ? ogg : withoutExtension + ".wav";
}

void AudioClip::InstallLoader() {
    // Resources::Reset(true) forgets loaders, so Load and LoadAll install it again on every use.
    Resources::SetLoader<AudioClip>(LoadResource);
}

}  // namespace engine
