// The sound files the check reads and the fix rewrites: 16-bit PCM WAV (read and written) and Ogg Vorbis
// (read, with libvorbisfile), as floats in [-1, 1].
#pragma once

#include <string>
#include <vector>

namespace soundcheck {

struct Sound {
    std::vector<float> samples;  // interleaved
    int channels = 1;
    int rate = 44100;
};

// False, with the reason in `error`, when the file cannot be read.
bool ReadSound(const std::string& path, Sound& out, std::string& error);
// A 16-bit PCM WAV file; written beside and renamed, so it appears whole.
bool WriteWav(const std::string& path, const Sound& sound);

}  // namespace soundcheck
