// The clip reader: the bytes of an Ogg Vorbis or WAV file, decoded as a clip of the data folder is.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto clip = engine::AudioClip::Decode(std::string(fuzz::Text(data, size)), "fuzz");
    if (!clip) return 0;
    const engine::AudioClip& c = **clip;
    if (c.channels() != 1 && c.channels() != 2) fuzz::Fail("a clip with other than 1 or 2 channels");
    if (c.length() > 10 * 60 + 1) fuzz::Fail("a clip longer than 10 minutes");
    if (!c.streamed() && c.pcm().size() * sizeof(int16_t) > 64u * 1024 * 1024)
        fuzz::Fail("a clip larger than 64 MiB");
    if (!c.streamed() && c.pcm().empty()) fuzz::Fail("an accepted clip without samples");
    // A streamed clip is decoded as it plays: the whole of it once, as the back-end would.
    if (c.streamed() && c.DecodeAll().size() > static_cast<size_t>(c.frames() * c.channels()))
        fuzz::Fail("a streamed clip gave more than it declared");
    return 0;
}
