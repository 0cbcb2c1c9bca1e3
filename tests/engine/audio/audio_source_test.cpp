/*
 * Steps an engine frame by frame and compares a source's position, states, events and mixed
 * samples with values worked out from the frame length. Timing and state tests run on two
 * backends, while tests that read samples run on the loopback alone. Capture has to be on before
 * the frames of interest, and taking the samples empties the buffer, so indexes start again at the
 * next frame. Two further tests build their own engines, to look at pausing and at repeatability.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/engine.hpp"
#include "engine/scene/world.hpp"
#include "tests/engine/audio/audio_test_util.hpp"

using namespace engine;
using audio_test::CapturedEvents;

namespace {

// The mix rate divides evenly by 60, so expected positions can be compared as exact integers.
constexpr int kPerFrame = kMixRate / 60;  // 735

std::shared_ptr<AudioClip> Constant(const std::string& name, float level, double seconds, int channels = 1) {
    // Rounding keeps the length exact where the product falls just short of a whole number: 0.11 s
    // must give 4851 samples, not 4850. The vector is interleaved, hence the factor for channels.
    std::vector<float> s(static_cast<size_t>(std::lround(seconds * kMixRate)) * channels, level);
    if (channels == 2)
        for (size_t i = 1; i < s.size(); i += 2) s[i] = -level / 2;  // right differs from left
    return AudioClip::Create(name, s, channels);
}

class AudioSourceTest : public ::testing::TestWithParam<AudioBackendKind> {
  protected:
    AudioSourceTest() : system_(AudioSystem::Attach(engine_, GetParam())) {
        source_ = GameObject::Create("Source")->AddComponent<AudioSource>();
    }
    // Each step moves the clock by kPerFrame samples, so k frames add k × 735.
    void Frames(int k) {
        for (int i = 0; i < k; ++i) engine_.Step(1.0 / 60);
    }

    // Member order matters: capture starts before the engine exists and ends after it is gone, and
    // the engine must be constructed before system_ is attached to it.
    CapturedEvents events_;
    Engine engine_;
    AudioSystem& system_;
    AudioSource* source_ = nullptr;
};

// The clock and the states do not depend on whether anything is heard.
INSTANTIATE_TEST_SUITE_P(Backends, AudioSourceTest,
                         ::testing::Values(AudioBackendKind::Loopback, AudioBackendKind::Null),
                         [](const auto& info) {
                             return info.param == AudioBackendKind::Null ? "Null" : "Loopback";
                         });

// A separate class lets these tests be instantiated for the loopback alone, as they compare
// captured samples.
class AudioMixTest : public AudioSourceTest {};
INSTANTIATE_TEST_SUITE_P(Loopback, AudioMixTest, ::testing::Values(AudioBackendKind::Loopback));

}  // namespace

TEST_P(AudioSourceTest, PositionFollowsTheFrameClock) {
    source_->SetClip(Constant("c", 0.5f, 2.0));
    source_->Play();
    for (int k = 1; k <= 90; ++k) {
        Frames(1);
        ASSERT_EQ(source_->timeSamples(), k * kPerFrame) << "frame " << k;
        // The time in seconds may differ from k / 60 by up to one sample, while the sample count
        // above must match exactly.
        ASSERT_NEAR(source_->time(), k / 60.0, 1.0 / kMixRate);
    }
    EXPECT_EQ(system_.clockSamples(), 90 * kPerFrame);
}

TEST_P(AudioSourceTest, FractionsOfASampleCarryOver) {
    // 44100 / 90 = 490 exactly; 44100 / 7 = 6300; at 1/64 s a frame the clock carries 0.0625 samples.
    source_->SetClip(Constant("c", 0.5f, 2.0));
    source_->Play();
    // One step is 44100 / 64 = 689.0625 samples. Dropping the fraction each time would end at 64 ×
    // 689 = 44096, four samples short of the full second.
    for (int i = 0; i < 64; ++i) system_.Advance(1.0 / 64);
    EXPECT_EQ(source_->timeSamples(), kMixRate);
}

TEST_P(AudioSourceTest, DelayedPlayStartsOnTime) {
    source_->SetClip(Constant("c", 0.5f, 2.0));
    source_->PlayDelayed(0.5);
    // 29 frames are 21315 samples, still short of the 22050 of the delay. A waiting source already
    // counts as playing, with its position held at 0.
    Frames(29);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_TRUE(source_->isDelayed());
    EXPECT_EQ(source_->timeSamples(), 0);
    Frames(2);  // 31 frames: the clip started 0.5 s in, one frame ago
    EXPECT_FALSE(source_->isDelayed());
    EXPECT_EQ(source_->timeSamples(), 31 * kPerFrame - kMixRate / 2);
}

TEST_P(AudioSourceTest, LoopsWrapAndOneShotsEnd) {
    auto clip = Constant("c", 0.5f, 0.11);  // 4851 samples: six frames and a bit
    source_->SetClip(clip);
    source_->loop = true;
    source_->Play();
    Frames(10);
    EXPECT_TRUE(source_->isPlaying());
    // 7350 samples have passed, so the loop wrapped once and stands at 7350 - 4851 = 2499.
    // Resetting to 0 at the wrap would lose the overshoot.
    EXPECT_EQ(source_->timeSamples(), 10 * kPerFrame - 4851);

    source_->loop = false;
    source_->Play();  // restarts from the start
    // Six frames are 4410 samples, inside the 4851 of the clip; the seventh reaches 5145 and ends
    // it, which also puts the position back to 0.
    Frames(6);
    EXPECT_TRUE(source_->isPlaying());
    Frames(1);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0);
}

TEST_P(AudioSourceTest, StopPauseAndSeek) {
    source_->SetClip(Constant("c", 0.5f, 2.0));
    source_->Play();
    Frames(3);
    source_->Pause();
    Frames(5);
    // Pausing holds the position but does not end playback, so both states are true together.
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_TRUE(source_->isPaused());
    EXPECT_EQ(source_->timeSamples(), 3 * kPerFrame);
    source_->UnPause();
    Frames(1);
    EXPECT_EQ(source_->timeSamples(), 4 * kPerFrame);

    source_->SetTime(1.0);
    Frames(1);
    EXPECT_EQ(source_->timeSamples(), kMixRate + kPerFrame);
    // The clip has 88200 samples, so the clamp lands on index 88199. Clamping to the length itself
    // would point past the last sample.
    source_->SetTime(99);  // past the end: the last sample
    EXPECT_EQ(source_->timeSamples(), 2 * kMixRate - 1);

    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0);
    source_->SetTime(0.5);  // while stopped: where the next play starts
    source_->Play();
    Frames(1);
    EXPECT_EQ(source_->timeSamples(), kMixRate / 2 + kPerFrame);

    source_->SetClip(Constant("other", 0.5f, 1.0));  // a new clip stops the old one
    EXPECT_FALSE(source_->isPlaying());
}

TEST_P(AudioSourceTest, DeactivatingOrDestroyingTheObjectStops) {
    source_->SetClip(Constant("c", 0.5f, 2.0));
    source_->Play();
    Frames(1);
    source_->gameObject().SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
    // Emptying the log here makes the counts below speak of the refused play alone: one warning
    // and no audio event.
    events_.Clear();
    source_->Play();  // refused while inactive
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(events_.Warnings().size(), 1u);
    EXPECT_TRUE(events_.Of("audio").empty());

    source_->gameObject().SetActive(true);
    source_->PlayDelayed(1);
    Destroy(&source_->gameObject());
    Frames(2);  // the destroy happens at the end of the first
    EXPECT_TRUE(FindAll<AudioSource>().empty());
}

TEST_P(AudioSourceTest, EveryPlayWritesAnAudioEvent) {
    AudioMixer mixer;
    mixer.AddGroup("Master");
    auto gui = mixer.AddGroup("GUI", "Master");
    // The button sits under a canvas so that the event has to name the object by its whole path.
    GameObject* child = GameObject::Create("Button", &GameObject::Create("Canvas")->transform());
    auto* src = child->AddComponent<AudioSource>();
    auto clip = Constant("click", 0.5f, 0.5);
    src->SetClip(clip);
    src->output = gui;
    src->volume = 0.7f;
    src->Play();
    src->PlayDelayed(0.25);
    source_->SetClip(nullptr);
    source_->Play();  // no clip: silence, no event

    auto ev = events_.Of("audio");
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0]["clip"], "click");
    EXPECT_EQ(ev[0]["object"], "Canvas/Button");
    EXPECT_EQ(ev[0]["group"], "GUI");
    // 0.7f widened to double is about 0.69999999, so this equality needs the event to carry the
    // short decimal.
    EXPECT_EQ(ev[0]["volume"], 0.7);
    EXPECT_FALSE(ev[0].contains("delay"));
    EXPECT_EQ(ev[1]["delay"], 0.25);
    EXPECT_EQ(ev[1]["group"], "GUI");
}

// What the loopback device mixes: clips at exactly their gains, on both channels, starting on their sample.
TEST_P(AudioMixTest, MixesClipsAtTheirGains) {
    AudioMixer mixer;
    auto master = mixer.AddGroup("Master");
    auto gui = mixer.AddGroup("GUI", "Master");
    mixer.ExposeVolume("GUIVol", "GUI");
    mixer.SetFloat("GUIVol", -6.0206f);  // × 0.5

    source_->SetClip(Constant("mono", 0.5f, 1.0));  // 0.5 is sample 16384 = 0.5 exactly
    source_->volume = 0.5f;
    source_->output = gui;
    auto* stereo = GameObject::Create("Stereo")->AddComponent<AudioSource>();
    stereo->SetClip(Constant("stereo", 0.5f, 1.0, 2));
    system_.SetCapture(true);
    source_->Play();
    Frames(1);
    std::vector<float> mono = system_.TakeCaptured();
    ASSERT_EQ(mono.size(), 2u * kPerFrame);
    // Level 0.5 × volume 0.5 × group 0.5 = 0.125. The loop runs over both channels, so a mono clip
    // must sound equally on left and right.
    for (size_t i = 0; i < mono.size(); ++i) ASSERT_NEAR(mono[i], 0.125f, 1e-4f) << "sample " << i;

    // The mono source must be silent first, or its samples would be added to those of the stereo
    // clip.
    source_->Stop();
    stereo->PlayDelayed(100.0 / kMixRate);  // starts at sample 100 of the next frame
    Frames(1);
    std::vector<float> s = system_.TakeCaptured();
    for (int i = 0; i < 100; ++i) ASSERT_EQ(s[2 * i], 0.0f) << "before the start, sample " << i;
    for (int i = 100; i < kPerFrame; ++i) {
        ASSERT_NEAR(s[2 * i], 0.5f, 1e-4f) << "left " << i;
        ASSERT_NEAR(s[2 * i + 1], -0.25f, 1e-4f) << "right " << i;
    }

    stereo->Stop();
    source_->Play();
    mixer.SetFloat("GUIVol", -80);  // silent, still playing
    Frames(1);
    // The group's gain is now exactly 0, so the samples are compared without a tolerance.
    for (float v : system_.TakeCaptured()) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(source_->isPlaying());
    (void)master;
}

TEST_P(AudioMixTest, SineSamplesPassUnchanged) {
    std::vector<float> sine(kMixRate / 10);
    for (size_t i = 0; i < sine.size(); ++i) sine[i] = 0.8f * std::sin(2 * kPi * 441.0f * i / kMixRate);
    source_->SetClip(AudioClip::Create("sine", sine, 1));
    source_->volume = 0.25f;
    system_.SetCapture(true);
    source_->Play();
    Frames(1);
    std::vector<float> out = system_.TakeCaptured();
    // The expected values come from the clip's stored 16-bit samples, so rounding at its creation
    // does not count as a mixing error. The tolerance of 1e-6 is far below one 16-bit step of
    // about 3e-5, which shows that the scaled output is not rounded to 16 bits again.
    const auto& pcm = source_->clip()->pcm();
    for (int i = 0; i < kPerFrame; ++i) ASSERT_NEAR(out[2 * i], pcm[i] / 32768.0f * 0.25f, 1e-6f) << i;
}

TEST_P(AudioMixTest, OneShotFallsSilentAtItsEnd) {
    // 1000 samples end inside the second frame: index 999 is the last to sound, and the rest of
    // the 1470 must be exact zeros.
    source_->SetClip(Constant("short", 0.5f, 1000.0 / kMixRate));
    system_.SetCapture(true);
    source_->Play();
    Frames(2);
    std::vector<float> out = system_.TakeCaptured();
    EXPECT_NEAR(out[2 * 999], 0.5f, 1e-4f);
    for (size_t i = 2 * 1000; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << i;
    EXPECT_FALSE(source_->isPlaying());
}

// In the background a phone must not go on sounding: the real-time device pauses with the app; the
// loopback device keeps mixing so headless runs do not change.
TEST(AudioOutput, TheDevicePausesWithTheAppAndTheLoopbackMixesOn) {
    for (AudioBackendKind kind : {AudioBackendKind::Device, AudioBackendKind::Loopback}) {
        CapturedEvents quiet;
        Engine e;
        AudioSystem& sys = AudioSystem::Attach(e, kind);
        // Attaching can yield a backend other than the one asked for; the device case is then
        // skipped, as there is no real output to pause.
        if (kind == AudioBackendKind::Device && std::string(sys.backendName()) != "device") continue;
        const bool device = kind == AudioBackendKind::Device;
        SCOPED_TRACE(sys.backendName());
        e.SetPaused(true);
        // A step after the change of pause state comes before the output is looked at, both here
        // and on resuming.
        e.Step(1.0 / 60);
        EXPECT_EQ(sys.outputPaused(), device);
        int64_t before = sys.clockSamples();
        e.Step(1.0 / 60);
        EXPECT_GT(sys.clockSamples(), before) << "the clock keeps time either way";
        e.SetPaused(false);
        e.Step(1.0 / 60);
        EXPECT_FALSE(sys.outputPaused());
    }
}

// The same script mixes the same samples: run it twice with fresh engines.
TEST(AudioMix, RunsRepeatBitForBit) {
    // Everything is built inside the lambda, so no clock, source or captured sample carries over
    // from the first run to the second.
    auto run = [] {
        CapturedEvents quiet;
        Engine e;
        AudioSystem& sys = AudioSystem::Attach(e, AudioBackendKind::Loopback);
        sys.SetCapture(true);
        std::vector<float> tone(kMixRate / 4);
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.6f * std::sin(0.05f * i);
        auto clip = AudioClip::Create("tone", tone, 1);
        auto* a = GameObject::Create("A")->AddComponent<AudioSource>();
        auto* b = GameObject::Create("B")->AddComponent<AudioSource>();
        a->SetClip(clip);
        b->SetClip(clip);
        a->loop = true;
        a->pitch = 1.5f;
        a->Play();
        // 0.123 s is 5424.3 samples, so the start does not fall on a whole sample.
        b->PlayDelayed(0.123);
        for (int f = 0; f < 40; ++f) {
            // The volume steps through 0.5, 0.75 and 1, so the mixer gets a new gain on each
            // frame.
            a->volume = 0.5f + 0.5f * (f % 3) / 2;
            e.Step(1.0 / 60);
        }
        return sys.TakeCaptured();
    };
    std::vector<float> first = run(), second = run();
    ASSERT_EQ(first.size(), 40u * 2 * kPerFrame);
    EXPECT_EQ(first, second);
}

TEST_P(AudioMixTest, BeyondTheVoiceLimitSourcesRunSilently) {
    auto clip = Constant("quiet", 0.01f, 1.0);
    std::vector<AudioSource*> many;
    for (int i = 0; i < 130; ++i) {
        many.push_back(GameObject::Create("S" + std::to_string(i))->AddComponent<AudioSource>());
        many.back()->SetClip(clip);
        many.back()->Play();
    }
    system_.SetCapture(true);
    Frames(1);
    // Taken from the stored sample, since 0.01 does not fall on a 16-bit step and the difference
    // would count 128 times.
    float oneVoice = clip->pcm()[0] / 32768.0f;
    // 130 sources play but 128 are heard. Their sum is about 1.28, so the captured mix is not
    // limited to 1. The two left over share a single warning.
    EXPECT_NEAR(system_.TakeCaptured()[10], 128 * oneVoice, 1e-4f);
    EXPECT_EQ(events_.Warnings().size(), 1u);
    EXPECT_TRUE(many.back()->isPlaying());
    // The last source got no voice, yet its position moves on like that of a heard one.
    EXPECT_EQ(many.back()->timeSamples(), kPerFrame);

    for (AudioSource* s : many) s->Stop();
    many.back()->Play();  // freed voices are taken again
    Frames(1);
    EXPECT_NEAR(system_.TakeCaptured()[10], oneVoice, 1e-6f);
}
