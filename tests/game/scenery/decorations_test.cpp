/*
 * Runs the small scenery and debug components inside a real Engine and checks what they leave in
 * transforms, materials, text fields and the captured log. A typical test builds its objects, sets
 * public fields on a component, steps some frames and then reads the result back. Components that
 * take their starting state when they wake sit on an object that is switched off, set up and then
 * switched on. Tests that loop over cases destroy their object at the end of each pass, so one
 * case never steps along with the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/render/projected_shadow.hpp"
#include "engine/ui/ui_text.hpp"
#include "engine/ui/ui_toggle.hpp"
#include "game/debug/FPS_Rate.hpp"
#include "game/debug/TEST.hpp"
#include "game/debug/TEST2.hpp"
#include "game/scenery/LeafsAnim.hpp"
#include "game/scenery/Portal.hpp"
#include "game/scenery/ScaleSetter.hpp"
#include "game/scenery/ScaleToDirection.hpp"
#include "game/scenery/ShadowLinker.hpp"
#include "game/scenery/WindLeaf.hpp"
#include "tests/support/captured_log.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;
using namespace game;
using testing_support::StepFrames;

namespace {

class DecorationsTest : public ::testing::Test {
  protected:
    // Declared before the engine, so it is built first and destroyed last, and it can still
    // receive messages while the engine is torn down.
    testing_support::CapturedLog log;
    Engine engine;
};

// The turn about z in degrees, in (-180, 180].
float TurnZ(const Transform& t) {
    // Without the fold, a leaf that swings from 0 to -10 could read as 350 and ruin the low and
    // high marks; 350 - 360 gives -10.
    float z = t.eulerAngles().z;
    return z > 180 ? z - 360 : z;
}

}  // namespace

TEST_F(DecorationsTest, LeavesNeverTurnMoreThanFortyFiveDegreesFromWhereTheyStarted) {
    // With a 45 degree limit the widest turns are 20 + 45 = 65 and -30 - 45 = -75. Neither reaches
    // 180, so subtracting the start angle needs no second wrap.
    struct Case {
        float startAngle, windPower, windDirection;
    } cases[] = {{0, 0.1f, 1}, {0, 50, 1}, {20, 50, -1}, {-30, 200, 1}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Leaves");
        go->transform().SetLocalEulerAngles({0, 0, c.startAngle});
        auto* leaves = go->AddComponent<LeafsAnim>();
        leaves->windPower = c.windPower;
        leaves->windDirection = c.windDirection;
        leaves->scalePower = 0.05f;
        // Both marks start far outside the possible range, so the first frame replaces them.
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 600; ++i) {
            StepFrames(engine);
            float away = TurnZ(go->transform()) - c.startAngle;
            lo = std::min(lo, away);
            hi = std::max(hi, away);
        }
        // The extra 0.001 leaves room for rounding when the rotation is turned back into degrees.
        EXPECT_GE(lo, -45.001f) << "wind " << c.windPower;
        EXPECT_LE(hi, 45.001f) << "wind " << c.windPower;
        EXPECT_GT(hi - lo, 0.1f) << "it does sway";
        if (c.windPower >= 50) {
            // The wind may push to either side, so the larger of the two reaches is compared; -lo
            // is the reach on the negative side.
            EXPECT_NEAR(std::max(-lo, hi), 45, 0.01f) << "a storm pins it at a stop";
        }
        DestroyImmediate(go);
    }
}

TEST_F(DecorationsTest, GrassBendsBetweenItsRestAndItsMultiplierOnItsOwnMaterial) {
    // Both tufts get the same material, so a write that missed the tuft's own copy would show up
    // here and bend TuftB too.
    auto shared = std::make_shared<Material>("Grass");
    GameObject* a = GameObject::Create("TuftA");
    GameObject* b = GameObject::Create("TuftB");
    for (GameObject* go : {a, b}) go->AddComponent<ProjectedShadow>()->material = shared;  // any drawer
    auto* wind = a->AddComponent<WindLeaf>();
    wind->power = 2;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 300; ++i) {
        StepFrames(engine);
        float bend = wind->_mat->GetFloat(WindLeaf::kBendScale);
        lo = std::min(lo, bend);
        hi = std::max(hi, bend);
    }
    EXPECT_NEAR(lo, 0.5f, 0.01f);
    EXPECT_NEAR(hi, 0.8f, 0.01f);
    EXPECT_FALSE(shared->HasProperty(WindLeaf::kBendScale)) << "the tuft bends its own copy";
}

TEST_F(DecorationsTest, ShadowFollowsItsOwnerAtItsFirstHeightAndFadesAndShrinksAsItRises) {
    GameObject* owner = GameObject::Create("Car");
    // The first height, 2, is what the shadow holds on to: with the shift of -1 it lies at y = 1
    // from now on.
    owner->transform().SetPosition({1, 2, 0});
    GameObject* go = GameObject::Create("Shadow");
    go->SetActive(false);  // wakes with its settings, as in a scene
    go->transform().SetLocalScale({2, 2, 2});
    auto* shadow = go->AddComponent<ProjectedShadow>();
    shadow->opacity = 0.8f;
    auto* linker = go->AddComponent<ShadowLinker>();
    linker->shadowLink = owner;
    linker->shadowShift = {0, -1, 0.5f};
    linker->scaledByY = true;
    linker->yUpScaleFactor = 0.5f;
    go->SetActive(true);
    StepFrames(engine);
    EXPECT_EQ(go->transform().position(), (Vec3{1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(shadow->opacity, 0.8f);

    // The rise of 1 times the factor 0.5 gives 0.5, so opacity goes from 0.8 to 0.4 and scale from
    // 2 to 1, while x still follows the owner.
    owner->transform().SetPosition({3, 3, 0});  // one unit up: u = 0.5
    StepFrames(engine);
    EXPECT_EQ(go->transform().position(), (Vec3{3, 1, 0.5f})) << "stays on the ground";
    EXPECT_FLOAT_EQ(shadow->opacity, 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);

    owner->transform().SetPosition({3, -10, 0});  // far below: the threshold is 0, height never hides it
    StepFrames(engine);
    EXPECT_FLOAT_EQ(shadow->opacity, 0.8f);

    // The owner is still at -10, which is 12 below its start of 2 and so past the new threshold of
    // 1.
    linker->shadowOnLowerTreshold = 1;  // more than one unit below its start hides it
    StepFrames(engine);
    EXPECT_FLOAT_EQ(shadow->opacity, 0);
    // Now 0.5 below the start, within the threshold. The full 0.8 must come from a remembered
    // value, as the current opacity is 0 and can't be scaled back up.
    owner->transform().SetPosition({3, 1.5f, 0});
    StepFrames(engine);
    EXPECT_FLOAT_EQ(shadow->opacity, 0.8f);
}

TEST_F(DecorationsTest, FacingFollowsTheWayOfTravelAndIsKeptWhenItStops) {
    GameObject* boat = GameObject::Create("Boat");
    // A width of 2 shows that mirroring keeps the size: the result has to be -2, not -1.
    boat->transform().SetLocalScale({2, 1, 1});
    auto* facing = boat->AddComponent<ScaleToDirection>();
    facing->defSizeLock = -1;  // drawn facing left: moving right mirrors it
    facing->scaleChangeSpeed = 1;
    StepFrames(engine);
    EXPECT_FLOAT_EQ(boat->transform().localScale().x, 2) << "standing still keeps the drawn facing";

    for (int i = 0; i < 3; ++i) {
        // The move comes before the step, so the component sees a changed position in that frame.
        boat->transform().Translate({0.1f, 0, 0});
        StepFrames(engine);
    }
    EXPECT_FLOAT_EQ(boat->transform().localScale().x, -2);
    StepFrames(engine, 30);
    EXPECT_FLOAT_EQ(boat->transform().localScale().x, -2) << "stopped: keeps its last facing";

    facing->scaleChangeSpeed = 0.1f;  // turning back takes a few frames, through the middle
    // Starts at the full width. A sudden flip from -2 to 2 would leave this at 2, while an eased
    // turn passes through smaller widths.
    float least = 2;
    for (int i = 0; i < 30; ++i) {
        boat->transform().Translate({-0.1f, 0, 0});
        StepFrames(engine);
        least = std::min(least, std::fabs(boat->transform().localScale().x));
    }
    EXPECT_FLOAT_EQ(boat->transform().localScale().x, 2);
    EXPECT_LT(least, 1.5f) << "eased, not flipped";
}

TEST_F(DecorationsTest, FrameRateReadoutShowsTheRateInItsColour) {
    struct Case {
        double fps;
        const char* text;
        Color colour;
    } cases[] = {{9.5, "9.50 FPS", {1, 0, 0, 1}},
                 {25, "25.00 FPS", {1, 235.0f / 255, 4.0f / 255, 1}},
                 {60, "60.00 FPS", {0, 1, 0, 1}}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Fps");
        auto* text = go->AddComponent<UiText>();
        go->AddComponent<FPS_Rate>();
        // Runs slightly more than one second at each rate: 11 steps of 1/9.5 s are about 1.16 s,
        // and 62 steps of 1/60 s about 1.03 s.
        for (int i = 0; i < static_cast<int>(c.fps) + 2; ++i) engine.Step(1 / c.fps);
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->color, c.colour) << c.text;
        DestroyImmediate(go);
    }
}

TEST_F(DecorationsTest, FrameRateReadoutWithoutATextSaysSoAndSwitchesOff) {
    auto* fps = GameObject::Create("Fps")->AddComponent<FPS_Rate>();
    StepFrames(engine, 2);
    // The message is matched literally, with the names it carries rather than those of the C++
    // classes.
    EXPECT_TRUE(log.Has("UtilityFramesPerSecond needs a GUIText component!"));
    EXPECT_FALSE(fps->enabled());
}

TEST_F(DecorationsTest, TestToggleShowsTheSwitchAndFlipsItOnTheWay) {
    // Where flag and toggle already agree, both are expected to stay as they were. With the flag
    // clear and the toggle on, switching the toggle off also flips the flag, so it ends up true.
    struct Case {
        bool value, toggleOn;
        bool wantValue, wantOn;
    } cases[] = {// Switched on and flipped, then, the flag now clear, switched off and flipped back.
                 {true, false, true, false},
                 {false, true, true, false},
                 {true, true, true, true},
                 {false, false, false, false}};
    for (const Case& c : cases) {
        // The flag is static and survives the destroyed object, so each case has to set it again.
        TEST::value = c.value;
        GameObject* go = GameObject::Create("Toggle");
        go->AddComponent<UiToggle>()->SetIsOn(c.toggleOn);
        go->AddComponent<TEST2>();
        StepFrames(engine, 2);
        EXPECT_EQ(go->GetComponent<UiToggle>()->isOn(), c.wantOn) << c.value << c.toggleOn;
        EXPECT_EQ(TEST::value, c.wantValue) << c.value << c.toggleOn;
        DestroyImmediate(go);
    }
    TEST::value = false;
    // The same argument is passed twice and the answer changes each time, so the call flips the
    // flag rather than storing what it is given.
    TEST::LOL(true);
    EXPECT_TRUE(TEST::isOK());
    TEST::LOL(true);
    EXPECT_FALSE(TEST::isOK());
}

TEST_F(DecorationsTest, PortalTurnsItsMaterialByTheCurveAndLeavesItUnturnedWhenGone) {
    auto swirl = std::make_shared<Material>("Swirl");
    GameObject* go = GameObject::Create("Portal");
    auto* portal = go->AddComponent<Portal>();
    portal->portalMaterial = swirl;
    portal->timeScale = 2;
    portal->timeScaleCurve = AnimationCurve::Linear(0, 0, 1, 1);  // speeds up over the first second
    float expected = 0, t = 0;
    // Repeats the sum frame by frame, advancing the time before sampling the curve. Sampling first
    // would end about 2 / 60 = 0.033 lower, well outside the 0.001 tolerance. The 90 frames last
    // 1.5 s, past the curve's last key.
    for (int i = 0; i < 90; ++i) {
        StepFrames(engine);
        t += 1.0f / 60;
        expected += 2 * portal->timeScaleCurve.Evaluate(t) / 60;
    }
    EXPECT_NEAR(portal->cachedTime, expected, 1e-3f);
    EXPECT_NEAR(swirl->GetFloat(Portal::kRotateSin), std::sin(expected), 1e-3f);
    EXPECT_NEAR(swirl->GetFloat(Portal::kRotateCos), std::cos(expected), 1e-3f);
    DestroyImmediate(go);
    // Sine 0 and cosine 1 are an angle of 0. The material outlives the portal, so without this
    // reset it would stay turned for its next user.
    EXPECT_FLOAT_EQ(swirl->GetFloat(Portal::kRotateSin), 0);
    EXPECT_FLOAT_EQ(swirl->GetFloat(Portal::kRotateCos), 1);
}

TEST_F(DecorationsTest, ScaleSetterKeepsItsWorldScaleUnderAScalingParent) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->SetActive(false);
    child->transform().SetLocalScale({0.5f, 0.5f, 1});
    child->transform().SetLocalPosition({1, 0, 0});
    child->AddComponent<ScaleSetter>()->useInitScale = true;  // keeps (0.5, 0.5, 1)
    child->SetActive(true);
    // Left alone, the child would now measure 0.5 * 4 = 2 by 0.5 * 2 = 1 in the world, so its
    // local scale has to shrink to 0.125 by 0.25.
    parent->transform().SetLocalScale({4, 2, 1});
    StepFrames(engine);
    Vec3 s = child->transform().worldScale();
    EXPECT_NEAR(s.x, 0.5f, 1e-5f);
    EXPECT_NEAR(s.y, 0.5f, 1e-5f);
    EXPECT_EQ(child->transform().parent(), &parent->transform()) << "still its parent's child";
    // Only the scale is compensated: the local offset of 1 is still stretched by the parent's 4.
    EXPECT_EQ(child->transform().position(), (Vec3{4, 0, 0})) << "and where the parent puts it";
    EXPECT_TRUE(log.Has("gs x=0.5 y=0.5 z=1"));
}
