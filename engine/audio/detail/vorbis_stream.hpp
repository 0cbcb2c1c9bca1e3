// Reading an Ogg Vorbis clip a piece at a time (streamed music): stereo 16-bit frames at the clip's own
// rate, mono doubled, optionally wrapping to the start at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct stb_vorbis;

namespace engine {

class VorbisStream {
  public:
    VorbisStream() = default;
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    // Opens the bytes (kept alive by the stream). False when they are not Ogg Vorbis.
    bool Open(std::shared_ptr<const std::string> bytes);
    bool open() const { return vorbis_ != nullptr; }
    // Up to frames stereo frames into out; with loop the start follows the end. Returns the frames
    // written: fewer only at the end of a stream that does not loop.
    int Read(int16_t* out, int frames, bool loop);
    // The next Read starts at frame (clamped to the stream).
    void Seek(int64_t frame);

    // The length in frames and the channels of the bytes (0 when they are not Ogg Vorbis).
    static bool Probe(const std::string& bytes, int& channels, int& rate, int64_t& frames);

  private:
    std::shared_ptr<const std::string> bytes_;
    stb_vorbis* vorbis_ = nullptr;
    int channels_ = 0;
};

}  // namespace engine
