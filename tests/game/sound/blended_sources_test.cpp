// Blended players, sound blends, the ambience splitter, wandering volume and localized clips.
#include <gtest/gtest.h>

#include "engine/time/time.hpp"
#include "game/sound/AudioMultiSourceWithBlend.hpp"
#include "game/sound/AudioSourceWithBlend.hpp"
#include "game/sound/BackSplitSounds.hpp"
#include "game/sound/LocalizedAudioSource.hpp"
#include "game/sound/SoundDebugEnabler.hpp"
#include "game/sound/SoundRndFading.hpp"
#include "tests/game/sound/sound_test_util.hpp"

using namespace game;
using sound_test::Clip;

namespace {

class BlendTest : public sound_test::SoundFixture {
  protected:
    BlendTest() {
        Sound();
        // The name registered here must equal audioSourceWithBlendTemplate, and both must be set
        // before GenAudioSourceWithBlend, which builds the player from that template.
        engine::Resources::RegisterTemplate("Sound/Blend", AudioSourceWithBlend::BuildTemplate);
        Sound()->audioSourceWithBlendTemplate = "Sound/Blend";
        player = Sound()->GenAudioSourceWithBlend(&engine::GameObject::Create("Holder")->transform());
    }
    AudioSourceWithBlend* player = nullptr;
};

// Follows one cross-fade through both channels. After the clip, PlayNextSound takes a second
// value, the loop flag, the blend, the blend-in and the duration.
TEST_F(BlendTest, ANewSoundCrossFadesAndTheOldChannelStopsAtTheSwap) {
    auto first = Clip("first", 10), second = Clip("second", 10);
    player->PlayNextSound(first, 0, true, 0.5f, 0.5f, 0);
    // At 60 frames a second this is two seconds, long enough for the first fade-in to finish and
    // the clip to settle on mainSource.
    Frames(120);
    ASSERT_EQ(player->mainSource->clip(), first);
    EXPECT_FLOAT_EQ(player->mainSource->volume, 1);
    EXPECT_FALSE(player->otherSource->clip());

    // mainSource names the other channel after the swap, so the old one is remembered by address;
    // comparing with it is also how the loop below notices the swap.
    engine::AudioSource* oldChannel = player->mainSource.get();
    player->PlayNextSound(second, 0, true, 0.5f, 0.5f, 0);
    Frames(3);
    EXPECT_LT(oldChannel->volume, 1) << "the old clip fades out";
    EXPECT_GT(player->otherSource->volume, 0) << "while the new one fades in";
    EXPECT_TRUE(oldChannel->isPlaying());
    float last = oldChannel->volume;
    int frames = 0;
    // The limit of 600 frames, ten seconds, turns a swap that never comes into a failed assertion
    // instead of an endless loop.
    while (player->mainSource.get() == oldChannel && frames++ < 600) {
        last = oldChannel->volume;
        Frames(1);
    }
    ASSERT_NE(player->mainSource.get(), oldChannel) << "the channels swap";
    // The last volume read before the swap is still above 0.075: the old channel is cut off there,
    // not faded down to zero.
    EXPECT_GT(last, 0.075f);
    EXPECT_EQ(player->mainSource->clip(), second);
    EXPECT_FLOAT_EQ(player->mainSource->volume, 1);
    EXPECT_FALSE(oldChannel->isPlaying());
    EXPECT_FALSE(oldChannel->clip());
    EXPECT_FALSE(player->updating()) << "idle after a cross-fade without duration";
}

// With a blend of -1 the new clip goes straight onto mainSource inside the call, so no frame has
// to run and otherSource stays empty.
TEST_F(BlendTest, ANegativeBlendReplacesTheHeardClipAtOnce) {
    auto first = Clip("first", 10), second = Clip("second", 10);
    player->PlayNextSound(first, 0, true, -1, -1, 0);
    EXPECT_EQ(player->mainSource->clip(), first);
    player->mainSource->volume = 0;  // as after a completed fade-out
    player->PlayNextSound(second, 0, false, -1, -1, 0);
    EXPECT_EQ(player->mainSource->clip(), second);
    EXPECT_FALSE(player->mainSource->loop);
    EXPECT_FLOAT_EQ(player->mainSource->volume, 1) << "a replacing clip is heard";
    EXPECT_FALSE(player->otherSource->clip());
}

TEST_F(BlendTest, ADurationFadesTheSoundOutWithItsOwnBlend) {
    player->PlayNextSound(Clip("c", 10), 0, true, -1, -1, 0);
    // The arguments 0.8, 10 and 2 are blend, blend-in and duration. The fade-in is quick, so the
    // checks below see mainly the timed end.
    player->PlayNextSound(Clip("d", 10), 0, true, 0.8f, 10, 2);  // fast fade in, fade out at 0.8 speed
    // 100 frames are about 1.67 s, short of the 2 s duration; the next 25 bring the total to about
    // 2.08 s.
    Frames(100);
    EXPECT_FALSE(player->isFadeOut);
    Frames(25);  // past 2 s
    EXPECT_TRUE(player->isFadeOut || !player->updating());
    // The fade-out speed comes from the blend of 0.8 and not from the blend-in of 10.
    EXPECT_FLOAT_EQ(player->blendFix, player->blendFactor * 0.8f);
    Frames(300);
    EXPECT_FALSE(player->updating());
    EXPECT_FALSE(player->mainSource->isPlaying());
    EXPECT_FALSE(player->isSoundPlayed());
    // Once the fade is over the duration is back at -1, so no timed end is left for a later sound.
    EXPECT_FLOAT_EQ(player->duration, -1);
}

TEST_F(BlendTest, WithoutFadeValuesTheMovesCompleteAtOnce) {
    auto c = Clip("c", 10);
    player->PlayNextSound(c, 0, true, 0, -1, 0);  // neither Blend nor BlendIn given
    Frames(1);
    EXPECT_EQ(player->mainSource->clip(), c);
    EXPECT_FLOAT_EQ(player->mainSource->volume, 1);
    // A negative blendOut together with a FadeOut argument of 0 gives no fade speed, and the sound
    // then ends within one frame.
    player->blendOut = -1;
    player->FadeOut(0);
    Frames(1);
    EXPECT_FALSE(player->isSoundPlayed());
}

// The rule under test: a channel counts when it holds a clip that is playing or still at position
// 0, and one such channel is enough. A clip stopped at 1.5 does not count alone, but with an
// unstarted clip on the other channel the answer is true.
TEST_F(BlendTest, ASoundNotStartedYetCountsAsPlayed) {
    // Each channel: no clip, a clip not started (position 0), started, or stopped part-way.
    enum class Ch { None, NotStarted, Playing, StoppedPartWay };
    // Stop comes first so that a channel left playing by the previous case does not carry over
    // into this one.
    auto set = [](engine::AudioSource* s, Ch c) {
        s->Stop();
        s->SetClip(c == Ch::None ? nullptr : Clip("c", 4));
        if (c == Ch::Playing) s->Play();
        if (c == Ch::StoppedPartWay) s->SetTime(1.5);
    };
    struct {
        Ch main, other;
        bool played;
    } cases[] = {
        {Ch::NotStarted, Ch::None, true},      {Ch::Playing, Ch::None, true},
        {Ch::StoppedPartWay, Ch::None, false}, {Ch::None, Ch::NotStarted, true},
        {Ch::None, Ch::Playing, true},         {Ch::StoppedPartWay, Ch::NotStarted, true},
        {Ch::None, Ch::StoppedPartWay, false}, {Ch::None, Ch::None, false},
    };
    for (auto& c : cases) {
        set(player->mainSource.get(), c.main);
        set(player->otherSource.get(), c.other);
        EXPECT_EQ(player->isSoundPlayed(), c.played)
            << "main " << static_cast<int>(c.main) << ", other " << static_cast<int>(c.other);
    }
}

TEST_F(BlendTest, PointerOnTheTimeLineStaysInsideTheClip) {
    auto c = Clip("c", 1);
    player->PlayNextSound(c, 0, false, 0.5f, 0.5f, 0);
    player->SetPointerOnTimeLine(0.25f);
    // No frame has run since PlayNextSound, so with a positive blend the new clip is still on
    // otherSource, and that is the channel the pointer moves.
    EXPECT_NEAR(player->otherSource->time(), 0.25, 1e-4);
    // 50 lies far beyond the clip of length 1, so the position has to be held at or below the
    // length.
    player->SetPointerOnTimeLine(50);
    EXPECT_LE(player->otherSource->time(), c->length());
}

// Builds on BlendTest because the multi source makes its players from the template registered
// there.
class MultiSourceTest : public BlendTest {
  protected:
    MultiSourceTest() {
        multi = engine::GameObject::Create("Multi")->AddComponent<AudioMultiSourceWithBlend>();
    }
    // Makes a catalogue entry by hand, using one value for both blend and blend-in. The delay is
    // the part's own start time, before the shift given to PlayNextMultiSource is applied.
    static SoundController::SoundRef Part(const char* name, float delay, float blend = 0.5f) {
        return std::make_shared<SoundController::SoundInfo>(Clip(name, 5), name, 0, blend, blend, false,
                                                            delay, false, 0);
    }
    // Real-clock times of the audio events of clip `name`.
    std::vector<double> Starts(const std::string& name) {
        std::vector<double> out;
        for (auto& e : Events("audio"))
            if (e["clip"] == name) out.push_back(e["t"].get<double>());
        return out;
    }
    AudioMultiSourceWithBlend* multi = nullptr;
};

// The shift is added to each delay: 0 + 0.5 and 1 + 0.5 give starts at 0.5 s and 1.5 s.
TEST_F(MultiSourceTest, APositiveShiftDelaysEveryPart) {
    double t0 = engine::Time::realtime();
    multi->PlayNextMultiSource({Part("a", 0), Part("b", 1)}, 0.5f);
    EXPECT_TRUE(Starts("a").empty());
    Frames(120);
    auto a = Starts("a"), b = Starts("b");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    // Starts fall on frame boundaries, so one and a half frames, 0.025 s, are allowed.
    EXPECT_NEAR(a[0] - t0, 0.5, 1.5 / 60);
    EXPECT_NEAR(b[0] - t0, 1.5, 1.5 / 60);
    EXPECT_EQ(multi->mixers.size(), 2u);
}

TEST_F(MultiSourceTest, ANegativeShiftStartsThePartsThatFarIn) {
    // Part a is due at 0 - 0.4, already in the past, so it starts now at position 0.4. Part late
    // is due at 1 - 0.4 = 0.6 s and waits in soundQueueCache; 0.6 s is 36 frames, fewer than the
    // 40 run below.
    multi->PlayNextMultiSource({Part("a", 0), Part("late", 1)}, -0.4f);
    ASSERT_EQ(Starts("a").size(), 1u) << "started at once";
    ASSERT_EQ(multi->activeMixers.size(), 1u);
    EXPECT_NEAR(multi->activeMixers[0]->otherSource->time(), 0.4, 1e-3);
    EXPECT_EQ(multi->soundQueueCache.size(), 1u);
    Frames(40);  // 0.4 + 0.667 s > 1
    EXPECT_EQ(Starts("late").size(), 1u);
}

// Two parts at the same moment need two players. The following one-part call keeps the first for c
// and moves the second to freeMixers.
TEST_F(MultiSourceTest, PlayersAreReusedAndSpareOnesFadeOut) {
    multi->PlayNextMultiSource({Part("a", 0), Part("b", 0)}, 0);
    EXPECT_EQ(multi->mixers.size(), 2u);
    multi->PlayNextMultiSource({Part("c", 0)}, 0);
    EXPECT_EQ(multi->mixers.size(), 2u) << "the first player is reused";
    ASSERT_EQ(multi->freeMixers.size(), 1u);
    EXPECT_TRUE(multi->freeMixers[0]->isFadeOut);
    // A spare player fades at a fixed speed of 2, whatever blend its part had; the parts here use
    // 0.5.
    EXPECT_FLOAT_EQ(multi->freeMixers[0]->blendFix, multi->freeMixers[0]->blendFactor * 2);
    multi->PlayNextMultiSource({}, 0);  // an empty blend: everything fades
    EXPECT_EQ(multi->freeMixers.size(), 2u);
}

TEST_F(MultiSourceTest, WithoutAPlayerTemplatePartsAreSkipped) {
    Sound()->audioSourceWithBlendTemplate.clear();
    // One part is due at once and the other after 0.1 s, about six frames, so both the direct and
    // the queued start run without a template. Neither may leave an entry in mixers.
    multi->PlayNextMultiSource({Part("a", 0), Part("b", 0.1f)}, 0);
    Frames(20);
    EXPECT_TRUE(Starts("a").empty());
    EXPECT_TRUE(multi->mixers.empty());
}

TEST_F(BlendTest, TheSplitterWithOneClipPlaysItAgain) {
    auto* go = engine::GameObject::Create("Ambience");
    auto* split = go->AddComponent<BackSplitSounds>();
    ASSERT_EQ(split->soundSources.size(), 5u);
    for (auto& chain : split->soundSources) EXPECT_EQ(chain.audioSource->output->name(), "Env");
    auto only = Clip("wind", 5);
    split->soundsPool = {only};
    split->PlaySound(0);
    // With a pool of one the step to the next clip has to wrap back to the first instead of
    // running past the end.
    split->PlaySound(0);  // the next clip wraps to the same one
    engine::AudioSource* s = split->soundSources[0].audioSource.get();
    EXPECT_EQ(s->clip(), only);
    EXPECT_TRUE(s->loop);
    EXPECT_TRUE(s->isDelayed());
    // Delay and chain length are checked as ranges, both ends included, not as exact values.
    EXPECT_GE(split->soundSources[0].delay, 1);
    EXPECT_LE(split->soundSources[0].delay, 3);
    EXPECT_GE(split->soundSources[0].chainLenght, 1);
    EXPECT_LE(split->soundSources[0].chainLenght, 4);
    // There are five chains, so index 9 is out of range and the call must return without effect.
    split->PlaySound(9);
    split->soundsPool.clear();
    split->PlaySound(1);  // nothing to play: nothing happens
    EXPECT_FALSE(split->soundSources[1].audioSource->isPlaying());
}

TEST_F(BlendTest, TheWanderingVolumeMovesAFixedFractionPerFrame) {
    auto* go = engine::GameObject::Create("Wander");
    auto* src = go->AddComponent<engine::AudioSource>();
    auto* f = go->AddComponent<SoundRndFading>();
    EXPECT_EQ(f->sudioSource.get(), src);
    EXPECT_TRUE(f->IsInvoking("FadeSet"));
    // Called directly, so the test need not wait for the scheduled call.
    f->FadeSet();
    EXPECT_GE(f->volume, f->minFadeVolume) << "from full volume the first change goes between the bounds";
    EXPECT_LE(f->volume, f->maxFadeVolume);
    // Gives the step below a known start. One frame covers a tenth of the distance to the target:
    // from 1 towards 0.5 it would reach 0.95.
    src->volume = 1;
    float target = f->volume;
    Frames(1);
    EXPECT_NEAR(src->volume, 1 + (target - 1) * 0.1f, 1e-5);
}

TEST_F(BlendTest, TheWanderingIsScheduledAtTheFirstActivationOnly) {
    auto* go = engine::GameObject::Create("Wander");
    // The object is switched off before the components are added; otherwise the first activation
    // would happen before the test could look.
    go->SetActive(false);
    go->AddComponent<engine::AudioSource>();
    auto* f = go->AddComponent<SoundRndFading>();
    EXPECT_FALSE(f->IsInvoking("FadeSet")) << "nothing before the object is active";
    go->SetActive(true);
    EXPECT_TRUE(f->IsInvoking("FadeSet"));
    // Switching off ends the running schedule, and switching on again does not renew it, so
    // IsInvoking is false at the end.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(f->IsInvoking("FadeSet")) << "a later activation schedules nothing";
}

// Adding the component to an active object is enough to hide it; no frame has to run.
TEST_F(BlendTest, DebugControlsHideThemselves) {
    auto* go = engine::GameObject::Create("Reload");
    go->AddComponent<SoundDebugEnabler>();
    EXPECT_FALSE(go->activeSelf());
}

class LocalizedClipTest : public sound_test::SoundFixture {
  protected:
    // Static because it supplies the base constructor's argument, at a time when the fixture
    // object does not exist yet.
    static engine::EngineConfig Russian() {
        engine::EngineConfig c;
        c.language = "Russian";
        return c;
    }
    LocalizedClipTest() : SoundFixture(Russian()) {}
    LocalizedAudioSource* Make() {
        auto* go = engine::GameObject::Create("Voice");
        go->AddComponent<engine::AudioSource>();
        return go->AddComponent<LocalizedAudioSource>();
    }
};

// Clip paths are the key, an underscore and the language. Hello exists in both languages and gives
// the Russian clip; Bye exists only in English and falls back to it.
TEST_F(LocalizedClipTest, TheLanguagesClipThenTheBaseLanguagesThenNone) {
    auto ru = Clip("Sounds/Names/Hello_Russian"), en = Clip("Sounds/Names/Hello_English"),
         only = Clip("Sounds/Bye_English");
    LocalizedAudioSource* l = Make();
    l->CheckLocalization("Sounds/Names/Hello");
    EXPECT_EQ(l->myAudioSource->clip(), ru);
    l->PlayClip("Sounds/Bye");
    EXPECT_EQ(l->myAudioSource->clip(), only);
    EXPECT_TRUE(l->myAudioSource->isPlaying());
    // An unknown key must also clear the clip left by the previous call, or the old voice line
    // would remain on the source.
    l->CheckLocalization("Sounds/Nothing");
    EXPECT_FALSE(l->myAudioSource->clip());
    EXPECT_EQ(Logged("warning", "Nothing"), 0) << "a missing variant is normal";
}

}  // namespace
