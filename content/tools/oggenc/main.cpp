// The build's sound encoder: 16-bit PCM WAV files in, Ogg Vorbis files out (libvorbis, variable bit rate).
//   vroom_oggenc [--quality Q] IN.wav OUT.ogg      one file
//   vroom_oggenc [--quality Q] --tree IN OUT       every IN/**/*.wav to OUT/**/*.ogg
// Quality -0.1 .. 1 as libvorbis takes it (default 0.4: clean speech and music at a tenth of the size).
// Each output is written beside its place and renamed, so a failed run leaves no torn file. Exits non-zero
// with the file and the reason on anything it cannot read or write.
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns WAV into Vorbis in two steps joined by Pcm: ReadWav fills it from the file's chunks, and
// Encode feeds it to libvorbis and writes the resulting pages. main settles the quality and the
// mode, then hands each pair of paths to One, which runs both steps and prints the reason when one
// fails. Errors travel as a false return with a message: the comma in the return statements sets
// the text first and then yields false.
struct Pcm {
    int channels = 0, rate = 0;
    std::vector<int16_t> samples;  // interleaved
};

// Little-endian whatever the host's byte order. The top byte is widened before its shift, because
// as an int a byte of 0x80 or more would reach the sign bit. Bytes 44 AC 00 00 give 44100.
uint32_t U32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Walks the chunks after the 12-byte header, skips those it does not know and stops at the first
// data chunk. The contents of out count only when this returns true.
bool ReadWav(const fs::path& file, Pcm& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return error = "cannot be read", false;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return error = "is not a WAV file", false;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = U32(&b[at + 4]);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so the subtraction cannot wrap. The reads
        // of the chunk's contents below rely on this check.
        if (size > b.size() - body) return error = "has a chunk past its end", false;
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
            const uint16_t format = U16(&b[body]), bits = U16(&b[body + 14]);
            out.channels = U16(&b[body + 2]);
            // A rate too large for int turns negative here, and the check below refuses it.
            out.rate = static_cast<int>(U32(&b[body + 4]));
            if ((format != 1 && format != 0xFFFE) || bits != 16) return error = "is not 16-bit PCM", false;
            if (out.channels < 1 || out.channels > 2 || out.rate <= 0)
                return error = "has a bad format", false;
            haveFormat = true;
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            if (!haveFormat) return error = "has its samples before its format", false;
            // Only whole frames are kept: 7 bytes of stereo give 7 / 4 = 1 frame, so 2 samples.
            // The divisor comes from the format chunk, which is why that must come first.
            const size_t frames = size / (2u * static_cast<size_t>(out.channels));
            out.samples.resize(frames * static_cast<size_t>(out.channels));
            for (size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = static_cast<int16_t>(U16(&b[body + 2 * i]));
            return true;
        }
        // Chunks start on even offsets and the size leaves out the pad byte, so a 5-byte chunk
        // advances by 6.
        at = body + size + (size & 1);
    }
    return error = "has no samples", false;
}

bool Encode(const Pcm& pcm, float quality, const fs::path& file, std::string& error) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return error = "libvorbis refused the format", false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial keeps the build's output the same from run to run.
    ogg_stream_init(&os, 0x56524f4f);

    // The output grows under a temporary name in the same folder, so the final rename stays on one
    // file system.
    fs::path part = file;
    part += ".part";
    std::error_code ec;
    // The error is not checked here: if the folder is unusable, the open below fails and the test
    // after close() reports it.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    auto write = [&](const ogg_page& pg) {
        out.write(reinterpret_cast<const char*>(pg.header), pg.header_len);
        out.write(reinterpret_cast<const char*>(pg.body), pg.body_len);
    };
    ogg_packet header, comments, codebooks;
    // A Vorbis stream starts with these three packets in this order. Flushing them, instead of
    // waiting for full pages, makes the audio begin on a fresh page as the format requires.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) write(page);

    const size_t frames = pcm.samples.size() / static_cast<size_t>(pcm.channels);
    const size_t block = 4096;
    bool ended = false;
    // Feeds blocks until the samples run out, then makes one more pass with n == 0, which tells
    // libvorbis the stream is over. 10000 frames go in as 4096, 4096, 1808 and 0.
    for (size_t at = 0; !ended;) {
        const size_t n = std::min(block, frames - at);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            // Splits the interleaved samples into one float array per channel, scaled to -1 .. 1:
            // -32768 becomes -1.0. The right sample of stereo frame 3 is at index 3 * 2 + 1 = 7.
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < pcm.channels; ++c)
                    buf[c][i] =
                        pcm.samples[(at + i) * static_cast<size_t>(pcm.channels) + static_cast<size_t>(c)] /
                        32768.0f;
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            at += n;
        }
        // One write can complete several blocks or none, so each stage is drained before more
        // input. The analysis gets no packet of its own because the bitrate manager hands the
        // packets out.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    write(page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Ends the loop even if no page carried the end mark; otherwise n would stay 0 and the
        // loop would repeat forever.
        if (n == 0 && !ended) {
            while (ogg_stream_flush(&os, &page)) write(page);
            ended = true;
        }
    }
    // Torn down in reverse order of dependence: the block uses the dsp state, which in turn points
    // to vi.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing flushes the buffered bytes, so the test after it also catches a late failure such as
    // a full disk, before the rename replaces the old file.
    out.close();
    if (!out) return error = "cannot be written", false;
    fs::rename(part, file, ec);
    if (ec) return error = "cannot be renamed into place: " + ec.message(), false;
    return true;
}

bool One(const fs::path& in, const fs::path& out, float quality) {
    Pcm pcm;
    std::string error;
    if (!ReadWav(in, pcm, error)) {
        std::cerr << "oggenc: " << in.string() << " " << error << "\n";
        return false;
    }
    if (!Encode(pcm, quality, out, error)) {
        std::cerr << "oggenc: " << out.string() << " " << error << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    float quality = 0.4f;
    if (args.size() >= 2 && args[0] == "--quality") {
        char* end = nullptr;
        quality = std::strtof(args[1].c_str(), &end);
        // A leftover character means the argument was not wholly a number, as in "0.4x".
        if (!end || *end || quality < -0.1f || quality > 1.0f) {
            std::cerr << "oggenc: quality must be a number from -0.1 to 1\n";
            return 2;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() == 3 && args[0] == "--tree") {
        const fs::path in = args[1], out = args[2];
        std::error_code ec;
        bool ok = true;
        int count = 0;
        // The error-code forms keep an unreadable folder from throwing; the loop stops and the
        // reason is printed below.
        for (fs::recursive_directory_iterator it(in, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".wav") continue;
            fs::path target = out / fs::relative(it->path(), in);
            target.replace_extension(".ogg");
            // One comes first in the expression, so the remaining files are still converted after
            // a failure.
            ok = One(it->path(), target, quality) && ok;
            ++count;
        }
        if (ec) {
            std::cerr << "oggenc: cannot read the folder " << in.string() << ": " << ec.message() << "\n";
            return 1;
        }
        if (count == 0) std::cerr << "oggenc: no WAV files under " << in.string() << "\n";
        return ok ? 0 : 1;
    }
    if (args.size() == 2) return One(args[0], args[1], quality) ? 0 : 1;
    std::cerr << "usage: vroom_oggenc [--quality Q] IN.wav OUT.ogg | [--quality Q] --tree IN_DIR OUT_DIR\n";
    return 2;
}
