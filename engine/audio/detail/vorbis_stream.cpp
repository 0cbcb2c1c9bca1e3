#include "engine/audio/detail/vorbis_stream.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

// vorbisfile's view of bytes in memory.
struct MemoryFile {
    const char* data = nullptr;
    size_t size = 0, at = 0;
};

size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto* f = static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    const size_t n = std::min(count, (f->size - f->at) / size);
    std::memcpy(out, f->data + f->at, n * size);
    f->at += n * size;
    return n;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->at)
                                                  : static_cast<ogg_int64_t>(f->size);
    if (offset > static_cast<ogg_int64_t>(f->size) - base || base + offset < 0) return -1;
    f->at = static_cast<size_t>(base + offset);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->at);
}

constexpr ov_callbacks kMemoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

// Reads of one call at most this many frames: a damaged stream cannot make one read large.
constexpr int kPieceFrames = 4096;
// A run of this many reads that give nothing (holes, damaged pages) ends the stream.
constexpr int kMaxFruitlessReads = 64;

}  // namespace

struct VorbisStream::Impl {
    MemoryFile file;
    OggVorbis_File vf{};
    bool opened = false;
    std::vector<int16_t> mono;  // a mono stream's samples before they are doubled, kept between reads

    ~Impl() {
        if (opened) ov_clear(&vf);
    }
    // Opens and reads the format of every link; false (and nothing held) when it is not one format.
    bool Open(const std::string& bytes, VorbisInfo& info) {
        file = MemoryFile{bytes.data(), bytes.size(), 0};
        // ov_open_callbacks clears what it made itself when it fails.
        if (ov_open_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) != 0) return false;
        opened = true;
        const vorbis_info* first = ov_info(&vf, 0);
        const ogg_int64_t total = ov_pcm_total(&vf, -1);
        if (!first || total < 0) return false;
        for (long link = 1; link < ov_streams(&vf); ++link) {
            const vorbis_info* vi = ov_info(&vf, static_cast<int>(link));
            if (!vi || vi->channels != first->channels || vi->rate != first->rate) return false;
        }
        info =
            VorbisInfo{first->channels, static_cast<int>(std::clamp<long>(first->rate, 0, 1 << 30)), total};
        return true;
    }
};

VorbisStream::VorbisStream() = default;
VorbisStream::~VorbisStream() = default;

bool VorbisStream::open() const {
    return impl_ != nullptr;
}

bool VorbisStream::Open(std::shared_ptr<const std::string> bytes) {
    impl_.reset();
    info_ = {};
    bytes_ = std::move(bytes);
    if (!bytes_) return false;
    auto impl = std::make_unique<Impl>();
    if (!impl->Open(*bytes_, info_) || info_.channels < 1 || info_.channels > 2) {
        info_ = {};
        return false;
    }
    impl_ = std::move(impl);
    return true;
}

int VorbisStream::ReadSome(int16_t* out, int frames) {
    const int channels = info_.channels;
    int done = 0, fruitless = 0;
    while (done < frames && fruitless < kMaxFruitlessReads) {
        int link = 0;
        const int want = std::min(frames - done, kPieceFrames) * channels * 2;
        const long got = ov_read(&impl_->vf, reinterpret_cast<char*>(out + done * channels), want,
                                 std::endian::native == std::endian::big, 2, 1, &link);
        if (got == 0) break;  // the end
        const vorbis_info* vi = got > 0 ? ov_info(&impl_->vf, link) : nullptr;
        if (got > 0 && (!vi || vi->channels != channels)) break;  // a stream that changes its shape ends
        if (got < 0) {  // a hole or a damaged page: step on, but not for ever
            ++fruitless;
            if (got != OV_HOLE) break;
            continue;
        }
        fruitless = 0;
        done += static_cast<int>(got / (2 * channels));
    }
    return done;
}

int VorbisStream::Read(int16_t* out, int frames, bool loop) {
    if (!impl_) return 0;
    int done = 0;
    bool wrapped = false;
    std::vector<int16_t>& mono = impl_->mono;
    while (done < frames) {
        int got = 0;
        if (info_.channels == 2) {
            got = ReadSome(out + 2 * done, frames - done);
        } else {
            mono.resize(static_cast<size_t>(frames - done));
            got = ReadSome(mono.data(), frames - done);
            for (int i = 0; i < got; ++i) out[2 * (done + i)] = out[2 * (done + i) + 1] = mono[i];
        }
        if (got > 0) {
            done += got;
            wrapped = false;
            continue;
        }
        // The end: once round to the start when looping (twice in a row means nothing to read at all).
        if (!loop || wrapped) break;
        if (ov_pcm_seek(&impl_->vf, 0) != 0) break;
        wrapped = true;
    }
    return done;
}

void VorbisStream::ReadNative(std::vector<int16_t>& out, int64_t frames) {
    if (!impl_) return;
    const size_t channels = static_cast<size_t>(info_.channels);
    int64_t done = 0;
    while (done < frames) {
        const int piece = static_cast<int>(std::min<int64_t>(frames - done, kPieceFrames));
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(piece) * channels);
        const int got = ReadSome(out.data() + at, piece);
        out.resize(at + static_cast<size_t>(got) * channels);
        if (got == 0) break;
        done += got;
    }
}

void VorbisStream::Seek(int64_t frame) {
    if (!impl_) return;
    const int64_t at = std::clamp<int64_t>(frame, 0, std::max<int64_t>(info_.frames - 1, 0));
    ov_pcm_seek(&impl_->vf, at);
}

bool VorbisStream::Probe(const std::string& bytes, VorbisInfo& info) {
    Impl impl;
    info = {};
    if (!impl.Open(bytes, info)) {
        info = {};
        return false;
    }
    return true;
}

}  // namespace engine
