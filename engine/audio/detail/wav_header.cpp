/*
 * Walks the RIFF chunks of a WAV held in memory and stops at the first data chunk. The format
 * chunk has to come before it, because the frame count is worked out from its channels and sample
 * size. The byte helpers are little-endian and check no bounds, so the walk must first make sure
 * the bytes are there.
 */
#include "engine/audio/detail/wav_header.hpp"

#include <algorithm>

namespace engine {

namespace {

uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                         << 8);
}

void PutU32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
}

}  // namespace

Result<WavHeader> ReadWavHeader(std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return Fail("is neither Ogg Vorbis nor WAV");
    WavHeader h;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const uint64_t declared = U32(bytes, at + 4);
        // The loop condition keeps this subtraction from wrapping below zero.
        const uint64_t held = std::min<uint64_t>(declared, bytes.size() - at - 8);
        if (id == "fmt ") {
            // The fields read below end 16 bytes into the chunk's body.
            if (held < 16) return Fail("has a torn format chunk");
            h.format = U16(bytes, at + 8);
            h.channels = U16(bytes, at + 10);
            // Capped so that the cast to int cannot come out negative.
            h.rate = static_cast<int>(std::min<uint32_t>(U32(bytes, at + 12), 1u << 30));
            h.bitsPerSample = U16(bytes, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Fail("has its samples before its format");
            if (h.channels < 1 || h.bitsPerSample < 1) return Fail("declares no channels or no sample size");
            if (held < declared) PutU32(bytes, at + 4, static_cast<uint32_t>(held));
            // 4000 bytes of 16-bit stereo give 4000 * 8 / (16 * 2) = 1000 frames; a partial last
            // frame is dropped.
            h.frames = static_cast<int64_t>(
                held * 8 / (static_cast<uint64_t>(h.bitsPerSample) * static_cast<uint64_t>(h.channels)));
            return h;
        }
        // Chunk bodies are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + held + (held & 1);
    }
    return Fail(haveFormat ? "holds no samples" : "has no format chunk");
}

}  // namespace engine
