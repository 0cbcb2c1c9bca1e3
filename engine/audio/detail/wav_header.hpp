// The format a WAV file declares, read from its RIFF chunks without decoding anything.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/error_policy.hpp"

namespace engine {

struct WavHeader {
    int format = 0;  // the "fmt " chunk's tag: 1 PCM, 3 float, others compressed
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    int64_t frames = 0;  // from the data chunk's size, cut to the bytes the file holds
};

// Reads the header of `bytes`, and cuts a data chunk longer than the file down to what it holds (in
// `bytes`, so that the decoder after it never asks for more). A file without "RIFF", "WAVE", "fmt " and
// "data" fails.
Result<WavHeader> ReadWavHeader(std::string& bytes);

}  // namespace engine
