/*
 * Exercises audio clips end to end: sound files or raw float samples go in, and what comes out is
 * 16-bit PCM at the mixing rate, or a null pointer and a warning in the event log. Tests write
 * their WAV input into a per-test data folder, load it by resource path, file name or file URL,
 * and then compare frames, levels and warning counts. The Ogg test reads stored files from the
 * source tree instead. The last test covers the folder index that LoadAll draws on, which stays as
 * it was until DataIndex::Forget is called.
 */
#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/engine.hpp"
#include "engine/platform/data_index.hpp"
#include "engine/scene/resources.hpp"
#include "tests/engine/audio/audio_test_util.hpp"

using namespace engine;
using audio_test::CapturedEvents;
using audio_test::TempDir;
using audio_test::WriteWav;

namespace {

// The members depend on their order. The engine's configuration needs the path of dir_, so dir_ is
// declared, and therefore built, before engine_. Destruction runs the other way, so the folder is
// removed only after the engine and the event capture are gone.
class AudioClipTest : public ::testing::Test {
  protected:
    // Resources::Get<AudioClip> in the tests goes through the loader installed here, once the
    // engine exists.
    AudioClipTest() : engine_(Config()) { AudioClip::InstallLoader(); }
    // A destructor's body runs before its members are destroyed, so the resources are reset while
    // the engine and the data folder still exist.
    ~AudioClipTest() override { Resources::Reset(true); }
    // Called from the constructor's initializer list, so it may use only members declared before
    // engine_.
    EngineConfig Config() {
        EngineConfig c;
        c.dataDir = dir_.path().string();
        return c;
    }
    std::filesystem::path Data(const std::string& rel) const { return dir_.path() / rel; }

    TempDir dir_;
    CapturedEvents events_;
    Engine engine_;
};

}  // namespace

TEST_F(AudioClipTest, WavFilesBecomeMonoOrStereo16BitAtTheMixingRate) {
    struct Case {
        int rate, channels, bits;
        int expectChannels;
    };
    // 22050 Hz mono 16-bit is what the voice generator writes.
    const Case cases[] = {{22050, 1, 16, 1}, {44100, 2, 16, 2}, {48000, 1, 8, 1}, {11025, 2, 8, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz " << c.channels << " ch " << c.bits << " bit");
        // Integer division drops a half frame at 11025 Hz: 5512 frames are 0.49995 s, well inside
        // the 0.002 s allowed for the length below.
        const int inFrames = c.rate / 2;  // half a second of a constant level
        std::vector<float> samples(static_cast<size_t>(inFrames * c.channels), 0.5f);
        // The same file name is written over for each case, so a clip kept from the previous round
        // would show up as a wrong channel count.
        WriteWav(Data("in.wav"), c.rate, c.channels, c.bits, samples);
        auto clip = AudioClip::LoadFile(Data("in.wav").string());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), c.expectChannels);
        EXPECT_EQ(clip->frequency(), kMixRate);
        EXPECT_NEAR(clip->length(), 0.5, 0.002);
        EXPECT_EQ(clip->name(), "in");
        // A sample from the middle keeps clear of the ends, where resampling may bend the level.
        // In the 8-bit files 0.5 is stored as 128 + 63 = 191, which widens to about 63 * 256 =
        // 16128, hence the tolerance of 400 around 16384.
        int16_t mid = clip->pcm()[clip->pcm().size() / 2];
        EXPECT_NEAR(mid, 16384, 400);  // the level survives conversion (8-bit files are coarser)
    }
}

TEST_F(AudioClipTest, ResourcePathsReadWavFilesOfTheDataFolder) {
    WriteWav(Data("Sounds/FX/pops1.wav"), 44100, 1, 16, std::vector<float>(441, 0.25f));
    auto clip = Resources::Get<AudioClip>("Sounds/FX/pops1");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path(), "Sounds/FX/pops1");
    EXPECT_EQ(clip->name(), "pops1");
    // As many frames come out as were written: at 44100 Hz the samples need no resampling.
    EXPECT_EQ(clip->frames(), 441);
    EXPECT_EQ(AudioClip::Load("Sounds/FX/pops1"), clip);  // kept once loaded

    // The path is absolute, so the URL has three slashes and an empty host. A URL that names a
    // host is refused in the next test.
    std::string url = "file://" + Data("Sounds/FX/pops1.wav").string();
    auto fromUrl = AudioClip::Load(url);
    ASSERT_NE(fromUrl, nullptr);
    EXPECT_EQ(fromUrl->frames(), 441);
    EXPECT_TRUE(events_.Warnings().empty());
}

TEST_F(AudioClipTest, MissingDamagedOrEscapingFilesWarnOnceAndGiveNothing) {
    std::filesystem::create_directories(Data("Sounds"));
    std::ofstream(Data("Sounds/garbage.wav"), std::ios::binary) << "RIFF\x10\0\0\0WAVEjunkjunk";
    WriteWav(Data("Sounds/empty.wav"), 44100, 1, 16, {});
    // A valid file that does exist at the place "Sounds/../outside" resolves to, so the null
    // result below comes from the form of the path and not from a missing or damaged file.
    WriteWav(Data("outside.wav"), 44100, 1, 16, std::vector<float>(10, 0.1f));
    // 2 KB at 1 Hz: 17 minutes at the mixing rate, far past what a clip may hold.
    WriteWav(Data("Sounds/endless.wav"), 1, 1, 16, std::vector<float>(1000, 0.1f));
    for (const char* path : {"Sounds/missing", "Sounds/garbage", "Sounds/empty", "Sounds/endless",
                             "Sounds/../outside", "/etc/x"}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so that the count of one below covers both requests for this path
        // and nothing earlier.
        events_.Clear();
        EXPECT_EQ(Resources::Get<AudioClip>(path), nullptr);
        EXPECT_EQ(Resources::Get<AudioClip>(path), nullptr);  // asked again: no second warning
        EXPECT_EQ(events_.Warnings().size(), 1u);
    }
    // Three ways for an address to fail: a file that is not there, a scheme other than file, and a
    // file URL with a host.
    for (const char* address :
         {"file:///no/such/file.wav", "http://example.com/a.wav", "file://host/a.wav"}) {
        SCOPED_TRACE(address);
        events_.Clear();
        EXPECT_EQ(AudioClip::LoadFile(address), nullptr);
        EXPECT_EQ(events_.Warnings().size(), 1u);
    }
}

TEST_F(AudioClipTest, LoadAllFindsRegisteredAndOnDiskClipsUnderAFolder) {
    WriteWav(Data("Sounds/Taxi/Action_Jump/b.wav"), 44100, 1, 16, std::vector<float>(10, 0.1f));
    // Written after b.wav but expected before it: the result is sorted by path, not by the order
    // of creation.
    WriteWav(Data("Sounds/Taxi/Action_Jump/a.wav"), 44100, 1, 16, std::vector<float>(10, 0.1f));
    WriteWav(Data("Sounds/Taxi/Action_Fart/c.wav"), 44100, 1, 16, std::vector<float>(10, 0.1f));
    std::vector<float> one(10, 0.2f);
    // This clip has no file. LoadAll has to merge the registered paths with those on disk.
    Resources::Register<AudioClip>("Sounds/Taxi/Action_Jump/gen", AudioClip::Create("gen", one, 1));

    auto all = AudioClip::LoadAll("Sounds/Taxi/Action_Jump");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].first, "Sounds/Taxi/Action_Jump/a");
    EXPECT_EQ(all[1].first, "Sounds/Taxi/Action_Jump/b");
    EXPECT_EQ(all[2].first, "Sounds/Taxi/Action_Jump/gen");
    // A folder without clips gives an empty list, and the trailing slash is accepted.
    EXPECT_TRUE(AudioClip::LoadAll("Sounds/Bus/").empty());
}

TEST_F(AudioClipTest, GeneratedClipsClampAndResample) {
    std::vector<float> loud = {2.0f, -2.0f, 0.5f, NAN};
    auto clip = AudioClip::Create("loud", loud, 1);
    ASSERT_NE(clip, nullptr);
    // The scale is 32767 both ways, so -2.0 is clamped to -32767 and not -32768. 0.5 gives
    // 16383.5, rounded to 16384, and NaN becomes silence.
    EXPECT_EQ(clip->pcm(), (std::vector<int16_t>{32767, -32767, 16384, 0}));
    EXPECT_EQ(clip->path(), "");

    std::vector<float> voice(22050, 0.25f);
    // 22050 samples declared as 22050 Hz last one second. Resampling to the mixing rate changes
    // the number of frames but must keep that length.
    auto half = AudioClip::Create("voice", voice, 1, 22050);
    ASSERT_NE(half, nullptr);
    EXPECT_NEAR(half->length(), 1.0, 0.002);

    EXPECT_EQ(AudioClip::Create("bad", loud, 3), nullptr);
    EXPECT_EQ(AudioClip::Create("none", {}, 1), nullptr);
    // 1000 samples at 1 Hz would last 1000 seconds. With the three channels and the empty input
    // above, that makes three refusals and three warnings; clamping and resampling add none.
    EXPECT_EQ(AudioClip::Create("endless", std::vector<float>(1000, 0.1f), 1, 1), nullptr);
    EXPECT_EQ(events_.Warnings().size(), 3u);
}

TEST_F(AudioClipTest, DeclaredFormatsOutsideTheBoundsAreRefusedWithOneWarning) {
    // 44100 Hz mono 16-bit, one tone: the shape that passes, changed one field at a time.
    WriteWav(Data("Sounds/three.wav"), 44100, 3, 16, std::vector<float>(441 * 3, 0.1f));
    // The slow file lasts 0.1 s and the fast one 10 ms, so their length cannot be what gets them
    // refused.
    WriteWav(Data("Sounds/slow.wav"), 4000, 1, 16, std::vector<float>(400, 0.1f));
    WriteWav(Data("Sounds/fast.wav"), 192000, 1, 16, std::vector<float>(1920, 0.1f));
    // 11 minutes at 8 kHz, silent: refused from the header, whatever it would decode to.
    WriteWav(Data("Sounds/long.wav"), 8000, 1, 16, std::vector<float>(8000 * 660, 0.0f));
    for (const char* path : {"Sounds/three", "Sounds/slow", "Sounds/fast", "Sounds/long"}) {
        SCOPED_TRACE(path);
        events_.Clear();
        EXPECT_EQ(Resources::Get<AudioClip>(path), nullptr);
        EXPECT_EQ(events_.Warnings().size(), 1u);
    }
}

TEST_F(AudioClipTest, AWavWhoseDataClaimsMoreThanTheFileHoldsGivesWhatItHolds) {
    WriteWav(Data("claims.wav"), 44100, 1, 16, std::vector<float>(4410, 0.25f));
    std::fstream f(Data("claims.wav"), std::ios::in | std::ios::out | std::ios::binary);
    // WriteWav puts the "data" tag at bytes 36 to 39 and its size at byte 40. The four bytes
    // written here claim almost 4 GB, while the file holds 4410 * 2 = 8820 bytes of samples.
    f.seekp(40);
    const uint32_t huge = 0xfffffff0u;
    f.write(reinterpret_cast<const char*>(&huge), 4);
    // Closing flushes the changed size to disk before the clip is loaded.
    f.close();
    auto clip = AudioClip::LoadFile(Data("claims.wav").string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 4410);
}

TEST_F(AudioClipTest, OggFilesAreDecodedStreamedOrRefusedByWhatTheyDeclare) {
    const std::filesystem::path corpus = std::filesystem::path(VROOM_SOURCE_DIR) / "fuzz/corpus/sound_clip";
    struct Case {
        const char* file;
        bool accepted, streamed;
        int channels;
    } cases[] = {{"mono_22050.ogg", true, false, 1},
                 {"stereo_44100.ogg", true, false, 2},
                 {"streamed_9s_44100.ogg", true, true, 2},
                 {"chained_twice_mono.ogg", true, false, 1},
                 {"eleven_minutes_8000.ogg", false, false, 0},
                 {"repro_ogg_97B_segv.ogg", false, false, 0},
                 {"repro_ogg_2560B_segv_original.ogg", false, false, 0},
                 {"repro_ogg_131B_2GB.ogg", false, false, 0},
                 {"repro_ogg_open_failure_leak.ogg", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        events_.Clear();
        auto clip = AudioClip::LoadFile((corpus / c.file).string());
        ASSERT_EQ(clip != nullptr, c.accepted);
        // A refused file must say so exactly once, and an accepted one must stay silent.
        EXPECT_EQ(events_.Warnings().size(), c.accepted ? 0u : 1u);
        if (!clip) continue;
        EXPECT_EQ(clip->streamed(), c.streamed);
        EXPECT_EQ(clip->channels(), c.channels);
        // Holds for streamed clips as well: decoding everything gives exactly the declared frames,
        // one sample per channel.
        EXPECT_EQ(clip->DecodeAll().size(), static_cast<size_t>(clip->frames() * clip->channels()));
    }
}

TEST_F(AudioClipTest, FolderListingsComeFromTheIndexMadeOnce) {
    WriteWav(Data("Sounds/Taxi/Action_Jump/a.wav"), 44100, 1, 16, std::vector<float>(10, 0.1f));
    // This first listing builds the index that the next call still answers from.
    ASSERT_EQ(AudioClip::LoadAll("Sounds/Taxi/Action_Jump").size(), 1u);
    // Written after the listing was made: not seen until the index is made again.
    WriteWav(Data("Sounds/Taxi/Action_Jump/b.wav"), 44100, 1, 16, std::vector<float>(10, 0.1f));
    EXPECT_EQ(AudioClip::LoadAll("Sounds/Taxi/Action_Jump").size(), 1u);
    DataIndex::Forget();
    EXPECT_EQ(AudioClip::LoadAll("Sounds/Taxi/Action_Jump").size(), 2u);

    // The data folder's index.txt, when there is one, is the listing (a.wav is on disk, not in it); paths
    // leaving the folder are dropped.
    std::ofstream(Data("index.txt")) << "Sounds/Taxi/Action_Jump/b.wav\n../outside.wav\n/etc/passwd\n"
                                        "Sounds/Taxi/Action_Jump/../../x.wav\r\nSounds/Bus/c.ogg\n";
    DataIndex::Forget();
    // An empty prefix lists the whole index, sorted. c.ogg was never written, so entries are taken
    // from index.txt without looking on disk. The path with ".." is dropped although it would
    // resolve to Sounds/x.wav, and its "\r\n" ending does no harm.
    EXPECT_EQ(DataIndex::Under(""),
              (std::vector<std::string>{"Sounds/Bus/c.ogg", "Sounds/Taxi/Action_Jump/b.wav"}));
}
