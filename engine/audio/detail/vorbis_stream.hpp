// Reading Ogg Vorbis from memory with libvorbisfile: stereo 16-bit frames at the stream's own rate for
// streamed music (mono doubled, optionally wrapping to the start at the end), or the stream's own channels
// for a clip decoded whole. Probe reads the declared format before anything is decoded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What an Ogg Vorbis stream says about itself: every link must agree on channels and rate.
struct VorbisInfo {
    int channels = 0;
    int rate = 0;
    int64_t frames = 0;  // declared length, from the last page's position
};

class VorbisStream {
  public:
    VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    // Opens the bytes (kept alive by the stream). False when they are not a readable Ogg Vorbis stream
    // of one format (links that change channels or rate are refused).
    bool Open(std::shared_ptr<const std::string> bytes);
    bool open() const;
    const VorbisInfo& info() const { return info_; }
    // Up to frames stereo frames into out; with loop the start follows the end. Returns the frames
    // written: fewer only at the end of a stream that does not loop.
    int Read(int16_t* out, int frames, bool loop);
    // Up to frames frames in the stream's own channels, appended to out a bounded piece at a time; stops
    // at the end, at a damaged stretch it cannot step over, or at frames, whatever the header said.
    void ReadNative(std::vector<int16_t>& out, int64_t frames);
    // The next Read starts at frame (clamped to the stream).
    void Seek(int64_t frame);

    // The declared format of the bytes; false when they are not readable Ogg Vorbis.
    static bool Probe(const std::string& bytes, VorbisInfo& info);

  private:
    struct Impl;
    // Frames (in the stream's own channels) into out; 0 at the end or when the stream cannot go on.
    int ReadSome(int16_t* out, int frames);
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<const std::string> bytes_;
    VorbisInfo info_;
};

}  // namespace engine
