/*
 * Runs particles, a projected shadow and a toggle button in a bare engine without a display. What
 * is drawn is read by collecting batches straight from the component, and time passes through
 * StepFrames at about 60 frames to the second. The toggle is worked through its button's click
 * event, as a user's click would.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/render/projected_shadow.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_toggle.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;
using testing_support::StepFrames;

TEST(ParticleEffect, BurstsAndStreamsLiveTheirLivesInTheWorld) {
    Engine engine;
    GameObject* go = GameObject::Create("Pop");
    auto* fx = go->AddComponent<ParticleEffect>();
    fx->burstCount = 12;
    // Equal ends give the whole burst one lifetime. After 10 frames it is still alive, and after
    // 40, about 0.67 s, it is gone.
    fx->lifetime = {0.5f, 0.5f};
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 12);
    EXPECT_FALSE(fx->isEmitting()) << "a burst only";
    StepFrames(engine, 10);
    // Moved after the burst: particles tied to the emitter would now be near x = 5.
    go->transform().SetPosition({5, 0, 0});
    std::vector<DrawBatch> out;
    fx->Collect(out);
    ASSERT_EQ(out.size(), 1u);
    for (const DrawVertex& v : out[0].vertices) EXPECT_LT(v.position.x, 4) << "emitted particles stay put";
    StepFrames(engine, 30);
    EXPECT_EQ(fx->particleCount(), 0) << "gone after their half second";
    EXPECT_FALSE(fx->isPlaying());

    fx->burstCount = 0;
    fx->emissionRate = 10;
    // Five seconds outlast the two played here, so the count changes by emission alone.
    fx->lifetime = {5, 5};
    fx->Play();
    StepFrames(engine, 60);
    EXPECT_NEAR(fx->particleCount(), 10, 1) << "ten a second";
    fx->Stop();
    StepFrames(engine, 60);
    EXPECT_NEAR(fx->particleCount(), 10, 1) << "stopped: no new ones, the living ones go on";
    // Playing lasts while particles live, even with emission stopped.
    EXPECT_TRUE(fx->isPlaying());
}

TEST(ProjectedShadow, OpacityScalesItsAlphaAndNoneDrawsNothing) {
    Engine engine;
    auto* shadow = GameObject::Create("Shadow")->AddComponent<ProjectedShadow>();
    shadow->color = {0, 0, 0, 0.4f};
    shadow->opacity = 0.5f;
    std::vector<DrawBatch> out;
    shadow->Collect(out);
    ASSERT_EQ(out.size(), 1u);
    // 0.4 x 0.5 = 0.2.
    EXPECT_FLOAT_EQ(out[0].vertices[0].color.a, 0.2f) << "the even core";
    EXPECT_FLOAT_EQ(out[0].vertices.back().color.a, 0) << "the faded rim";
    shadow->opacity = 0;
    out.clear();
    shadow->Collect(out);
    EXPECT_TRUE(out.empty());
}

TEST(UiToggle, AClickFlipsItShowsItsGraphicAndTellsEveryChange) {
    Engine engine;
    GameObject* go = GameObject::Create("Toggle");
    // Kept inactive while it is put together, so the toggle already has its graphic when it wakes
    // and can hide it.
    go->SetActive(false);
    GameObject* check = GameObject::Create("Check", &go->transform());
    auto* button = go->AddComponent<UiButton>();
    auto* toggle = go->AddComponent<UiToggle>();
    toggle->graphic = check;
    std::vector<bool> heard;
    toggle->onValueChanged = [&](bool on) { heard.push_back(on); };
    go->SetActive(true);
    EXPECT_FALSE(check->activeSelf()) << "off: no check mark";
    button->onClick.Invoke();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->activeSelf());
    // The toggle is already on, so heard gains no entry and ends with just the two clicks.
    toggle->SetIsOn(true);  // no change, no call
    button->onClick.Invoke();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}
