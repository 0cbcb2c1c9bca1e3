// What a sound file may declare before anything of it is decoded: damaged headers and decompression bombs
// are refused here, with words for the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

inline constexpr int kMinSoundRate = 8000, kMaxSoundRate = 96000;
inline constexpr double kMaxSoundSeconds = 10 * 60;
// At the mixing rate, 16-bit, in the clip's channels.
inline constexpr int64_t kMaxSoundBytes = int64_t{64} * 1024 * 1024;
// A file larger than this is not read at all.
inline constexpr int64_t kMaxSoundFileBytes = kMaxSoundBytes;

// The most frames at `rate` a clip of `channels` may hold: the length bound and the size bound, whichever
// comes first.
inline int64_t MaxSoundFrames(int channels, int rate) {
    const double bySize = static_cast<double>(kMaxSoundBytes) / (2.0 * channels) * rate / kMixRate;
    const double byLength = kMaxSoundSeconds * rate;
    return static_cast<int64_t>(bySize < byLength ? bySize : byLength);
}

// Why a declared format cannot be a clip, or nothing when it can.
inline std::optional<std::string> RefuseSoundFormat(int channels, int rate, int64_t frames) {
    if (channels < 1 || channels > 2)
        return "has " + std::to_string(channels) + " channels (1 or 2 are played)";
    if (rate < kMinSoundRate || rate > kMaxSoundRate)
        return "is at " + std::to_string(rate) + " Hz (8000 to 96000 Hz are played)";
    if (frames < 0 || frames > MaxSoundFrames(channels, rate))
        return "is too long (" + std::to_string(frames / rate) + " s at " + std::to_string(rate) +
               " Hz; at most 10 minutes and 64 MiB)";
    return std::nullopt;
}

}  // namespace engine
