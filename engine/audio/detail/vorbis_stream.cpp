/*
 * Decodes Ogg Vorbis data held in memory, either piece by piece from a movable position or once to
 * learn its format and length. Open creates the decoder that Read and Seek share, and until it
 * succeeds both do nothing. Read carries on where the last Read or Seek left off.
 */
#include "engine/audio/detail/vorbis_stream.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

namespace engine {

VorbisStream::~VorbisStream() {
    if (vorbis_) stb_vorbis_close(vorbis_);
}

bool VorbisStream::Open(std::shared_ptr<const std::string> bytes) {
    // The old decoder reads straight from bytes_, so it is closed before they are let go.
    if (vorbis_) stb_vorbis_close(vorbis_);
    vorbis_ = nullptr;
    bytes_ = std::move(bytes);
    if (!bytes_) return false;
    int error = 0;
    vorbis_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes_->data()),
                                     static_cast<int>(bytes_->size()), &error, nullptr);
    if (!vorbis_) return false;
    channels_ = stb_vorbis_get_info(vorbis_).channels;
    return channels_ >= 1;
}

int VorbisStream::Read(int16_t* out, int frames, bool loop) {
    if (!vorbis_) return 0;
    int done = 0;
    bool wrapped = false;
    while (done < frames) {
        const int got =
            stb_vorbis_get_samples_short_interleaved(vorbis_, 2, out + 2 * done, 2 * (frames - done));
        if (got > 0) {
            done += got;
            // Cleared by each read that yields frames, so a short loop can wrap many times in one
            // call.
            wrapped = false;
            continue;
        }
        // The end: once round to the start when looping (twice in a row means nothing to read at all).
        if (!loop || wrapped) break;
        stb_vorbis_seek_start(vorbis_);
        wrapped = true;
    }
    return done;
}

void VorbisStream::Seek(int64_t frame) {
    if (!vorbis_) return;
    const int64_t length = stb_vorbis_stream_length_in_samples(vorbis_);
    // With 1000 frames, 5000 becomes 999 and -5 becomes 0. The inner max keeps the upper bound
    // from dropping below 0 when the length is 0.
    const int64_t at = std::clamp<int64_t>(frame, 0, std::max<int64_t>(length - 1, 0));
    stb_vorbis_seek(vorbis_, static_cast<unsigned int>(at));
}

bool VorbisStream::Probe(const std::string& bytes, int& channels, int& rate, int64_t& frames) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &error, nullptr);
    if (!v) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    channels = info.channels;
    rate = static_cast<int>(info.sample_rate);
    frames = stb_vorbis_stream_length_in_samples(v);
    stb_vorbis_close(v);
    return channels >= 1 && rate > 0;
}

}  // namespace engine
