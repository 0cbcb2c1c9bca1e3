/*
 * Follows loudness from decibels to the gain a source is heard at: first the conversion law, then
 * the product of gains along a chain of groups, then named parameters that write a group's
 * decibels. A parent group must exist before its child is added, because it is looked up by name.
 * A refused request shows as nullptr or false.
 */
#include "engine/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"

using namespace engine;

TEST(AudioMixer, DecibelsToGainFollowsTheLaw) {
    struct Case {
        float db, gain;
    };
    const Case cases[] = {
        {0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {8, 2.511886f}, {20, 10}, {-79.9f, 1.0116e-4f},
        {-80, 0}, {-80.5f, 0},      {-128, 0},   {-255, 0},    {40, 10},  // above +20: clamped
    };
    // The tolerance scales with the expected gain, so where that is 0 it is 0 too: -80 dB and
    // below must give exact silence, not merely a tiny gain.
    for (const Case& c : cases) EXPECT_NEAR(DecibelsToGain(c.db), c.gain, c.gain * 1e-4f) << c.db << " dB";
    EXPECT_EQ(DecibelsToGain(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(AudioMixer, GroupGainIsTheProductOfItsChain) {
    AudioMixer m;
    auto master = m.AddGroup("Master");
    auto gui = m.AddGroup("GUI", "Master");
    auto click = m.AddGroup("Click", "GUI");
    master->SetVolumeDecibels(-6.0206f);
    gui->SetVolumeDecibels(-20);
    // Click keeps its default of 0 dB, so the chain gives 1 × 0.1 × 0.5 = 0.05.
    EXPECT_NEAR(click->gain(), 0.05f, 1e-5f);
    EXPECT_EQ(m.AddGroup("GUI", "Master"), gui);  // a known name is the same group
    master->SetVolumeDecibels(-80);
    EXPECT_EQ(click->gain(), 0);

    Engine e;
    auto* src = GameObject::Create("S")->AddComponent<AudioSource>();
    master->SetVolumeDecibels(0);
    src->volume = 0.5f;
    src->output = gui;
    EXPECT_NEAR(src->effectiveGain(), 0.05f, 1e-6f);
    src->mute = true;
    EXPECT_EQ(src->effectiveGain(), 0);
}

TEST(AudioMixer, ExposedParametersSetAndGetDecibels) {
    AudioMixer m;
    m.AddGroup("Master");
    auto env = m.AddGroup("Env", "Master");
    ASSERT_TRUE(m.ExposeVolume("EnvVol", "Env"));
    EXPECT_TRUE(m.SetFloat("EnvVol", -8));
    float db = 99;
    EXPECT_TRUE(m.GetFloat("EnvVol", db));
    EXPECT_EQ(db, -8);
    EXPECT_EQ(env->volumeDecibels(), -8);

    // The 99 is a marker: a failed read must leave the caller's variable as it was.
    db = 99;
    EXPECT_FALSE(m.SetFloat("GUIVol", -8));
    EXPECT_FALSE(m.GetFloat("GUIVol", db));
    EXPECT_EQ(db, 99);
}

TEST(AudioMixer, UnknownGroupsAreRefused) {
    Log::SetQuiet(true);
    AudioMixer m;
    EXPECT_EQ(m.AddGroup("GUI", "Master"), nullptr);
    EXPECT_FALSE(m.ExposeVolume("GUIVol", "GUI"));
    EXPECT_TRUE(m.groups().empty());
    Log::SetQuiet(false);
}
