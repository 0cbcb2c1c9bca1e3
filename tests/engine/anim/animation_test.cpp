/*
 * Checks keyframe playback from the single curve up to the state machine. Curves are evaluated
 * alone first; then a player samples clips made of them onto a small tree of objects, finding each
 * target by path and property; last, an animator picks which clip runs from triggers and finished
 * states. Time is mostly fed by hand through Advance, so the poses can be worked out exactly, and
 * one test lets the engine's frames do it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/animation_player.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/color_target.hpp"
#include "engine/anim/curve.hpp"
#include "engine/engine.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;

namespace {

// Something to colour, as a drawer would be.
class Tint : public Component, public ColorTarget {
    ENGINE_COMPONENT(Tint)
  public:
    Color color = Color::White();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// Counts the clip events it receives.
class EventSink : public Component {
    ENGINE_COMPONENT(EventSink)
  public:
    int hits = 0;
    EventSink() {
        // The clip event finds this method by its text, so the name must match the one given to
        // AddEvent in the Spin clip.
        RegisterMethod("Hit", [this] { ++hits; });
    }
};

}  // namespace

TEST(AnimationCurve, EvaluatesKeysSegmentsAndEnds) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        AnimationCurve curve;
        float t, expected;
    };
    // A key is time, value, in tangent, out tangent. With flat tangents the curve from 0 to 1 is
    // 3s² - 2s³, so s = 0.25 gives 0.1875 - 0.03125 = 0.15625. Tangents are slopes per unit of
    // time and are multiplied by the segment's length: over 2 units, slopes 1 and -1 give 0.125·2
    // + 0.125·2 = 0.5 at the middle.
    std::vector<Case> cases = {
        {"empty curve", AnimationCurve{}, 3, 0},
        {"one key holds", AnimationCurve::Constant(4), -1, 4},
        {"linear at a key", AnimationCurve::Linear(0, 0, 2, 10), 2, 10},
        {"linear between", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"clamped before", AnimationCurve::Linear(1, 3, 2, 10), 0, 3},
        {"clamped after", AnimationCurve::Linear(1, 3, 2, 10), 9, 10},
        {"flat tangents ease: middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"flat tangents ease: slow start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        // Hermite with tangents 2 and -2 between two zeros: 0.125·2 + 0.125·2 at the middle.
        {"tangents bulge", AnimationCurve{{0, 0, 0, 2}, {1, 0, -2, 0}}, 0.5f, 0.5f},
        {"segment length scales tangents", AnimationCurve{{0, 0, 0, 1}, {2, 0, -1, 0}}, 1, 0.5f},
        {"keys given out of order", AnimationCurve{{1, 10, 0, 0}, {0, 0, 0, 0}}, 0, 0},
        {"infinite tangent steps", AnimationCurve{{0, 1, 0, inf}, {1, 5, 0, 0}}, 0.99f, 1},
        {"three keys: second segment", AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 3, 2, 2}}, 2, 3},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, SlopeAtKeysFollowsTangents) {
    AnimationCurve curve{{0, 0, 0, 3}, {1, 1, -2, 0}};
    // One-sided differences over a small step stand for the slope. This curve is 3t - t² - t³, so
    // they come to about 2.999 and -1.996, within the 0.01 allowed.
    const float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0)) / h, 3, 0.01f);
    EXPECT_NEAR((curve.Evaluate(1) - curve.Evaluate(1 - h)) / h, -2, 0.01f);
    // AddKey keeps order and replaces a key at the same time.
    curve.AddKey(0.5f, 7);
    curve.AddKey(0.5f, 8);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 8);
}

// As an out tangent this holds the key's value until the next key instead of blending, which is
// what an on/off property such as Active needs.
constexpr float kStep = std::numeric_limits<float>::infinity();

// Gives each test the tree Root, Arm, Hand, with the player and the event sink on Root and the
// tint on Hand. Move plays once in 2 seconds; Spin loops, turning Arm a full circle each second.
class AnimationPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = GameObject::Create("Root");
        GameObject* arm = GameObject::Create("Arm", &root->transform());
        hand = GameObject::Create("Hand", &arm->transform());
        tint = hand->AddComponent<Tint>();
        player = root->AddComponent<AnimationPlayer>();
        auto move = std::make_shared<AnimationClip>("Move", 2.0f);
        // Paths start at the player's object: the empty one is Root itself, Arm/Hand its
        // grandchild. Arm/Missing leads to no object, so the tests also show that a track without
        // a target does not stop the others.
        move->Add("", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 2, 10))
            .Add("", ClipProperty::RotationZ, AnimationCurve::Linear(0, 0, 2, 90))
            .Add("", ClipProperty::ScaleY, AnimationCurve::Linear(0, 1, 2, 3))
            .Add("Arm/Hand", ClipProperty::ColorA, AnimationCurve::Linear(0, 1, 2, 0))
            .Add("Arm/Hand", ClipProperty::Active, AnimationCurve{{0, 1, 0, kStep}, {1.5f, 0, 0, 0}})
            .Add("Arm/Missing", ClipProperty::PositionY, AnimationCurve::Constant(5));
        auto spin = std::make_shared<AnimationClip>("Spin", 1.0f, WrapMode::Loop);
        spin->Add("Arm", ClipProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 360));
        spin->AddEvent(0.5f, "Hit");
        player->AddClip(move);
        player->AddClip(spin);
        sink = root->AddComponent<EventSink>();
    }
    Engine engine;
    GameObject* root = nullptr;
    GameObject* hand = nullptr;
    Tint* tint = nullptr;
    AnimationPlayer* player = nullptr;
    EventSink* sink = nullptr;
};

// A player given no clip is a caller's slip: it stops with its place.
TEST_F(AnimationPlayerTest, AClipThatIsNoneStops) {
    // The threadsafe style runs the test program anew for the dying child, while fast only forks;
    // the forking one is used when an emulator is set.
    GTEST_FLAG_SET(death_test_style, std::string(VROOM_RUNNER_EMULATOR).empty() ? "threadsafe" : "fast");
    EXPECT_DEATH(player->AddClip(nullptr), "assertion failed: clip at engine/anim/animation_player.cpp");
}

TEST_F(AnimationPlayerTest, SamplesEveryPropertyAtAndBetweenKeys) {
    struct Case {
        float t;
        float x, rotZ, scaleY, alpha;
        bool handActive;
    };
    // The rows follow from the straight lines of Move: at 1.6 s, 0.8 of the way, x is 8, the angle
    // 72, the scale 1 + 0.8·2 = 2.6 and alpha 0.2. Active steps off at 1.5 s, yet the alpha must
    // still reach the tint on the inactive hand.
    std::vector<Case> cases = {
        {0, 0, 0, 1, 1, true},     {0.5f, 2.5f, 22.5f, 1.5f, 0.75f, true},
        {1, 5, 45, 2, 0.5f, true}, {1.6f, 8, 72, 2.6f, 0.2f, false},
        {2, 10, 90, 3, 0, false},  {5, 10, 90, 3, 0, false},  // Once holds the last pose
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(player->SampleAt("Move", c.t));
        Transform& tr = root->transform();
        EXPECT_NEAR(tr.localPosition().x, c.x, 1e-4f) << "t=" << c.t;
        EXPECT_NEAR(tr.localEulerAngles().z, c.rotZ, 1e-3f) << "t=" << c.t;
        EXPECT_NEAR(tr.localScale().y, c.scaleY, 1e-4f) << "t=" << c.t;
        EXPECT_NEAR(tr.localScale().x, 1, 1e-6f) << "untouched axes stay";
        EXPECT_NEAR(tint->color.a, c.alpha, 1e-4f) << "t=" << c.t;
        EXPECT_FLOAT_EQ(tint->color.r, 1) << "untouched channels stay";
        EXPECT_EQ(hand->activeSelf(), c.handActive) << "t=" << c.t;
    }
}

TEST_F(AnimationPlayerTest, PlayOnceEndsOnLastPoseAndStops) {
    EXPECT_EQ(player->clipNames(), (std::vector<std::string>{"Move", "Spin"}));
    EXPECT_FLOAT_EQ(player->GetClipLength("Move"), 2);
    ASSERT_TRUE(player->Play("Move"));
    EXPECT_TRUE(player->IsPlaying("Move"));
    player->Advance(1.0f);
    EXPECT_NEAR(player->normalizedTime(), 0.5f, 1e-6f);
    // Brings the total to 2.5 s, past the 2 s end. Time is held at the end, so the normalized time
    // reads 1 and not 1.25.
    player->Advance(1.5f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(root->transform().localPosition().x, 10, 1e-4f);
    EXPECT_NEAR(player->normalizedTime(), 1, 1e-6f);

    // An unknown clip changes nothing.
    ASSERT_TRUE(player->Play("Spin"));
    EXPECT_FALSE(player->Play("Nope"));
    EXPECT_TRUE(player->IsPlaying("Spin"));
    EXPECT_FLOAT_EQ(player->GetClipLength("Nope"), 0);
}

TEST_F(AnimationPlayerTest, LoopWrapsAndFiresEventsOncePerPass) {
    ASSERT_TRUE(player->Play("Spin"));
    Transform* arm = root->transform().Find("Arm");
    player->Advance(0.25f);
    EXPECT_NEAR(arm->localEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(sink->hits, 0);
    player->Advance(1.0f);  // 1.25: passes 0.5 once
    EXPECT_TRUE(player->isPlaying());
    // 1.25 s wraps to 0.25 s, hence the same 90 degrees as before.
    EXPECT_NEAR(arm->localEulerAngles().z, 90, 1e-2f);
    EXPECT_EQ(sink->hits, 1);
    // Events count for each pass crossed, not for each call, so one long step adds two hits.
    player->Advance(2.0f);  // 3.25: passes 1.5 and 2.5
    EXPECT_EQ(sink->hits, 3);
    player->Stop();
    // Would carry the clip to 4.25 s, past the event at 3.5, if Stop had not ended playback.
    player->Advance(1.0f);
    EXPECT_EQ(sink->hits, 3);
}

TEST_F(AnimationPlayerTest, FramesMovePlaybackOnWithFrameTime) {
    ASSERT_TRUE(player->Play("Move"));
    testing_support::StepFrames(engine, 30);  // the first frame counts 1/60 too
    EXPECT_NEAR(player->time(), 0.5f, 1e-3f);
    EXPECT_NEAR(root->transform().localPosition().x, 2.5f, 0.01f);
}

// Builds a show and hide machine: Hidden goes to Showing on a trigger, Showing to Shown when its
// clip is done, any state to Hiding on a trigger, and Hiding back to Hidden when done.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto show = std::make_shared<AnimationClip>("Show", 0.5f);
        show->Add("", ClipProperty::PositionY, AnimationCurve::Linear(0, 0, 0.5f, 1));
        auto hide = std::make_shared<AnimationClip>("Hide", 0.5f);
        hide->Add("", ClipProperty::PositionY, AnimationCurve::Linear(0, 1, 0.5f, 0));
        auto idle = std::make_shared<AnimationClip>("Idle", 1.0f);
        idle->Add("", ClipProperty::ScaleX, AnimationCurve::Linear(0, 1, 1, 2));
        auto ctl = std::make_shared<AnimatorController>();
        // In AddTransition an empty source means any state, and an empty trigger means the state
        // being done. Shown loops through its state's flag, as the Idle clip itself is not given a
        // loop mode.
        ctl->AddState("Hidden", nullptr)
            .AddState("Showing", show)
            .AddState("Shown", idle, true)
            .AddState("Hiding", hide)
            .AddTransition("Hidden", "Showing", "Showing")
            .AddTransition("Showing", "Shown", "")
            .AddTransition("", "Hiding", "Hiding")
            .AddTransition("Hiding", "Hidden", "");
        go = GameObject::Create("Timer");
        animator = go->AddComponent<Animator>();
        animator->controller = ctl;
        // No start state is named; after this step of no time the tests expect the first one
        // added, Hidden.
        animator->Advance(0);
    }
    Engine engine;
    GameObject* go = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersDriveTransitionsAndDoneStatesMoveOn) {
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    animator->Advance(1);
    EXPECT_EQ(animator->currentStateName(), "Hidden") << "no trigger, no move";

    animator->SetTrigger("Showing");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Showing");
    EXPECT_FALSE(animator->GetTrigger("Showing")) << "used up";
    animator->Advance(0.2f);
    // 0.2 s of a 0.5 s clip gives 0.4. The step that took the transition gave none of its 0.1 s to
    // Showing, or this would be 0.6.
    EXPECT_NEAR(go->transform().localPosition().y, 0.4f, 1e-4f);
    EXPECT_FALSE(animator->isDone());
    animator->Advance(0.3f);
    EXPECT_EQ(animator->currentStateName(), "Shown") << "done moves on";

    animator->Advance(5);
    EXPECT_EQ(animator->currentStateName(), "Shown");
    EXPECT_FALSE(animator->isDone()) << "a looping state is never done";

    animator->SetTrigger("Hiding");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Hiding") << "from any state";
    animator->SetTrigger("Hiding");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Hiding") << "any-state does not restart itself";
    // Entered at 0 by the first step and moved on by the second; a restart would have put the time
    // back to 0.
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, ResetTriggerCancelsAndTriggersWaitForTheirState) {
    animator->SetTrigger("Showing");
    animator->ResetTrigger("Showing");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Hidden");

    // A trigger no transition of this state uses stays set until one does.
    ASSERT_TRUE(animator->Play("Shown"));
    animator->ResetTrigger("Hiding");
    animator->SetTrigger("Showing");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Shown");
    // A trigger is used up by the transition that fires on it; Showing is wanted from Hidden
    // alone, so it stays set here.
    EXPECT_TRUE(animator->GetTrigger("Showing"));
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_EQ(animator->currentStateName(), "Shown");
}
