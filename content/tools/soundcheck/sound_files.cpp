/*
 * Loads sound files into interleaved floats and writes them back as 16-bit WAV. ReadSound clears
 * the result and picks the decoder by extension: ReadOgg decodes through libvorbisfile, while
 * ReadWav walks the chunks of a file already held in memory. Both accept only mono or stereo with
 * a positive rate, and give a reason when they refuse.
 */
#include "content/tools/soundcheck/sound_files.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace soundcheck {

namespace {

// Little-endian: the bytes 44 AC 00 00 (hex) give 44100. The caller makes sure that four bytes
// exist at this offset.
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                         << 8);
}

bool ReadWav(const std::string& bytes, Sound& out, std::string& error) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE"))
        return error = "not a WAV file", false;
    int bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        // A length running past the end of the file is cut to what is there, so a truncated data
        // chunk still yields its samples.
        const size_t len = std::min<size_t>(U32(bytes, at + 4), bytes.size() - at - 8);
        if (id == "fmt " && len >= 16) {
            if (U16(bytes, at + 8) != 1) return error = "not 16-bit PCM", false;
            out.channels = U16(bytes, at + 10);
            out.rate = static_cast<int>(U32(bytes, at + 12));
            bits = U16(bytes, at + 22);
        } else if (id == "data") {
            // bits is still 0 if no format chunk came first, so such a file is refused here.
            if (bits != 16 || out.channels < 1 || out.channels > 2 || out.rate <= 0)
                return error = "not 16-bit PCM, mono or stereo", false;
            out.samples.resize(len / 2);
            for (size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = static_cast<int16_t>(U16(bytes, at + 8 + 2 * i)) / 32768.0f;
            return true;
        }
        // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + len + (len & 1);
    }
    return error = "no samples", false;
}

bool ReadOgg(const std::string& path, Sound& out, std::string& error) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return error = "not readable Ogg Vorbis", false;
    const vorbis_info* vi = ov_info(&vf, -1);
    out.channels = vi ? vi->channels : 0;
    out.rate = vi ? static_cast<int>(vi->rate) : 0;
    if (out.channels < 1 || out.channels > 2 || out.rate <= 0) {
        ov_clear(&vf);
        return error = "not mono or stereo", false;
    }
    // Stops decoding at about ten minutes, 26,460,000 samples for mono at 44100 Hz; the last
    // buffer may run slightly over.
    const size_t most = static_cast<size_t>(out.rate) * 600 * static_cast<size_t>(out.channels);
    char buf[8192];
    int link = 0;
    while (out.samples.size() < most) {
        const long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &link);
        // A gap in the stream is skipped and decoding goes on; the end or another error leaves the
        // loop with the samples gathered so far.
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        for (long i = 0; i + 1 < got; i += 2) {
            int16_t v;
            std::memcpy(&v, buf + i, 2);
            out.samples.push_back(v / 32768.0f);
        }
    }
    ov_clear(&vf);
    return true;
}

}  // namespace

bool ReadSound(const std::string& path, Sound& out, std::string& error) {
    // Needed because ReadOgg appends to the samples and ReadWav relies on fresh defaults.
    out = Sound{};
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0) return ReadOgg(path, out, error);
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = "cannot be read", false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadWav(bytes, out, error);
}

bool WriteWav(const std::string& path, const Sound& s) {
    const std::string temp = path + ".part";
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(temp, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const uint32_t bytes = static_cast<uint32_t>(s.samples.size() * 2);
        out.write("RIFF", 4);
        // The 36 counts what follows this field apart from the samples: 4 for "WAVE", 8 + 16 for
        // the format chunk and 8 for the data header.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(static_cast<uint16_t>(s.channels));
        u32(static_cast<uint32_t>(s.rate));
        u32(static_cast<uint32_t>(s.rate * s.channels * 2));
        u16(static_cast<uint16_t>(s.channels * 2));
        u16(16);
        out.write("data", 4);
        u32(bytes);
        for (float v : s.samples) {
            const auto q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
            out.write(reinterpret_cast<const char*>(&q), 2);
        }
        // Returning before the rename leaves any earlier file at the path as it was.
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace soundcheck
