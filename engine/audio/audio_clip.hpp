// Audio clips: 16-bit PCM, mono or stereo, always at the engine's mixing rate (kMixRate), held in
// memory; long Ogg Vorbis clips (music) keep only their compressed bytes and are decoded as they play. Made
// from Ogg Vorbis or WAV files or from generated float samples; found by resource path
// ("Sounds/FX/pops1" is <data folder>/Sounds/FX/pops1.ogg, else pops1.wav). A missing or damaged file gives
// one warning and nullptr, which every caller treats as silence.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/error_policy.hpp"

namespace engine {

inline constexpr int kMixRate = 44100;
// Ogg Vorbis clips at the mixing rate longer than this are streamed.
inline constexpr double kStreamSeconds = 8;

class AudioClip {
  public:
    // A clip from interleaved float samples in [-1, 1] (values outside are clamped), at sampleRate Hz
    // (resampled to kMixRate when different). channels is 1 or 2. nullptr (and a warning) for bad input.
    static std::shared_ptr<AudioClip> Create(std::string name, std::span<const float> samples, int channels,
                                             int sampleRate = kMixRate);
    // A clip from the bytes of an Ogg Vorbis or WAV file, named name, or why it cannot be one: a damaged
    // file, or one that declares more than 1–2 channels at 8–96 kHz, 10 minutes or 64 MiB decoded allow.
    static Result<std::shared_ptr<AudioClip>> Decode(std::string bytes, const std::string& name);
    // A clip from an Ogg Vorbis or WAV file on disk, or from a "file://" address. Every call reads the
    // file afresh.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& pathOrUrl);
    // A clip by resource path, through Resources (registered clips first, then <data folder>/path.wav).
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // The sound file a path without its extension names: its .ogg file when there is one, else its .wav.
    static std::string FileOf(const std::string& withoutExtension);
    // Every clip under a resource folder ("Sounds/Taxi/Action_Jump/"): registered ones and the sound files
    // of <data folder>/folder, ordered by path. A trailing "/" is optional.
    static std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> LoadAll(const std::string& folder);
    // Makes Resources::Get<AudioClip> read sound files from the data folder. Idempotent; AudioSystem::Attach
    // calls it.
    static void InstallLoader();

    const std::string& name() const { return name_; }  // last path segment, no extension
    const std::string& path() const { return path_; }  // resource path or file, "" for generated clips
    int channels() const { return channels_; }
    int frequency() const { return kMixRate; }
    // Samples per channel.
    int64_t frames() const {
        return encoded_ ? streamFrames_ : static_cast<int64_t>(pcm_.size()) / channels_;
    }
    double length() const { return static_cast<double>(frames()) / kMixRate; }  // seconds
    const std::vector<int16_t>& pcm() const { return pcm_; }  // interleaved; empty when streamed
    // Streamed clips: the Ogg Vorbis bytes the back-end decodes while playing (null for others).
    bool streamed() const { return encoded_ != nullptr; }
    const std::shared_ptr<const std::string>& encoded() const { return encoded_; }
    // Every sample, interleaved: pcm(), or a streamed clip decoded whole (tests and tools).
    std::vector<int16_t> DecodeAll() const;

    ~AudioClip();

    // The back-end's upload of this clip: buffer id and the serial of the back-end that made it.
    struct Upload {
        uint32_t buffer = 0, owner = 0;
    };
    mutable Upload upload;

  private:
    AudioClip() = default;
    friend struct AudioClipFactory;
    std::string name_, path_;
    int channels_ = 1;
    std::vector<int16_t> pcm_;
    std::shared_ptr<const std::string> encoded_;
    int64_t streamFrames_ = 0;
};

}  // namespace engine
