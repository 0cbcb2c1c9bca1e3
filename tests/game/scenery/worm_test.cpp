/*
 * Exercises the worm from the path it follows, through the spot that spawns it, to its crawl, its
 * trail and the loading screen that hurries it. A spot carries the path and instantiates a worm
 * template; the worm then builds its parts in its first frame and alternates between crawling and
 * resting. The tests tell the two states apart with startAction(), and nudge the worm with
 * StartAction(), which speeds up a crawl or ends a rest. Templates are looked up by name when the
 * worm is shown, so a test that needs a different worm registers its own before spawning.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/render/line_drawer.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/boot/ProgressBar.hpp"
#include "game/scenery/LineCurve.hpp"
#include "game/scenery/Worm.hpp"
#include "game/scenery/WormCurveInfo.hpp"
#include "tests/support/captured_log.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;
using namespace game;
using testing_support::StepFrames;

namespace {

// Compares by distance, so one tolerance covers all three axes, and prints the actual point on
// failure.
void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(Vec3::Distance(got, want), 0, 1e-4f) << what << ": " << got.x << "," << got.y << "," << got.z;
}

// An object that wakes (and reads its settings) once it is switched on, as a scene's objects do.
GameObject* Asleep(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}

class WormTest : public ::testing::Test {
  protected:
    WormTest() {
        // A bare object without any drawer, which is enough for position checks and also covers
        // parts that have nothing to draw.
        Resources::RegisterTemplate("Test/Part", [](GameObject&) {});
        Resources::RegisterTemplate("Test/Worm", [](GameObject& root) {
            auto* worm = root.AddComponent<Worm>();
            worm->headTemplate = worm->bodyTemplate = "Test/Part";
            worm->speed = 50;  // 0.5 units a second at full pace
            worm->dstAlongParts = 10;
        });
    }
    // Clears the shared registry so that a worm template replaced in one test can't leak into the
    // next.
    ~WormTest() override { Resources::Reset(true); }

    // A spot with a straight path from (0, 0) to (length, 0), at the given path speed.
    WormCurveInfo* Spot(float length, float delay = 0, float curveSpeed = 0.01f) {
        GameObject* go = Asleep("Spot");
        // Points and speed are set before the object is switched on, since the path computes its
        // duration once, on waking.
        auto* curve = go->AddComponent<LineCurve>();
        curve->points = {{0, 0, 0}, {length, 0, 0}};
        curve->speed = curveSpeed;
        auto* spot = go->AddComponent<WormCurveInfo>();
        spot->wormTemplate = "Test/Worm";
        spot->rndShowUpDelay = delay;
        go->SetActive(true);
        return spot;
    }
    // Shows the worm directly instead of waiting for the random delay. It returns the first worm
    // found, so it suits a scene with a single worm, and null if none appeared.
    Worm* SpawnedWorm(WormCurveInfo* spot) {
        spot->ShowUpTheWorm();
        StepFrames(engine, 2);  // its first frame makes its parts
        return FindFirst<Worm>();
    }
    testing_support::CapturedLog log;
    Engine engine;
};

}  // namespace

TEST_F(WormTest, PathDurationAndPointsAtTheEndsAndBeyond) {
    GameObject* go = Asleep("Path");
    // An offset object shows that the points are relative to it: point (0, 0) comes out at (5, 2).
    go->transform().SetPosition({5, 2, 0});
    auto* curve = go->AddComponent<LineCurve>();
    // The lengths are 1, 0 and 2. The repeated point makes a step without length, which must not
    // lead to a division by zero.
    curve->points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 2, 0}};
    go->SetActive(true);
    EXPECT_FLOAT_EQ(curve->time, 300) << "3 units at 0.01 units per time unit";
    struct Case {
        float t;
        Vec3 want;
    };
    // At t = 200 the path is 100 time units past the corner, one unit up the last step, so y is 2
    // + 1 = 3. Times outside 0 to 300 stay at the nearest end.
    for (Case c : std::vector<Case>{{-1, {5, 2, 0}},
                                    {0, {5, 2, 0}},
                                    {50, {5.5f, 2, 0}},
                                    {100, {6, 2, 0}},  // the zero-length step between the middle points
                                    {200, {6, 3, 0}},
                                    {300, {6, 4, 0}},
                                    {1000, {6, 4, 0}}})
        ExpectNear(curve->GetPoint(c.t), c.want, "t=" + std::to_string(c.t));

    // A later point would lengthen the path, so an unchanged duration shows that the second start
    // does nothing.
    curve->points.push_back({9, 9, 9});
    curve->ForceStart();
    EXPECT_FLOAT_EQ(curve->time, 300) << "set up once";

    auto* still = Asleep("Still")->AddComponent<LineCurve>();
    still->speed = 0;
    still->points = {{0, 0, 0}, {1, 0, 0}};
    still->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(still->time, 100) << "a speed of 0 falls back to the default";
    EXPECT_TRUE(log.Has("LineCurve speed must be above 0"));
}

TEST_F(WormTest, SpotShowsItsWormOnceAfterItsDelay) {
    WormCurveInfo* spot = Spot(1, 2);  // shows up within 1 to 3 seconds
    // 59 frames are just under the earliest moment of one second; with the next 125 the total is
    // 184, just past the latest at three.
    StepFrames(engine, 59);
    EXPECT_EQ(FindFirst<Worm>(), nullptr);
    StepFrames(engine, 125);
    auto worms = FindAll<Worm>();
    ASSERT_EQ(worms.size(), 1u);
    EXPECT_EQ(worms[0]->wormCurveInfo.get(), spot);
    ExpectNear(worms[0]->transform().position(), spot->transform().position(), "at the spot");
    StepFrames(engine, 600);
    EXPECT_EQ(FindAll<Worm>().size(), 1u) << "once";

    WormCurveInfo* empty = Spot(1, 0);
    // Cleared after the spot has woken but before its first step, so the spot meets the empty name
    // when it tries to show the worm.
    empty->wormTemplate.clear();  // no template and no game controller to lend one
    StepFrames(engine, 2);
    EXPECT_TRUE(log.Has("no worm template to show"));
}

TEST_F(WormTest, FirstCrawlRunsFromStartToEndThenRestsAndComesBack) {
    Worm* worm = SpawnedWorm(Spot(2));
    ASSERT_NE(worm, nullptr);
    ASSERT_EQ(worm->parts.size(), 4u);
    EXPECT_FALSE(worm->isCurveInverted) << "the first crawl goes forwards";
    EXPECT_TRUE(worm->startAction());
    GameObject* head = worm->parts[0].get();
    // The smaller z is the one nearer the viewer.
    EXPECT_LT(head->transform().position().z, worm->parts[1]->transform().position().z) << "head in front";
    float lastX = head->transform().position().x;
    bool forwards = true;
    int frames = 0;
    // The frame limit of one minute keeps a worm that never arrives from hanging the test.
    while (worm->startAction() && frames < 60 * 60) {
        StepFrames(engine);
        ++frames;
        float x = head->transform().position().x;
        // The tolerance of 0.001 allows for rounding; anything larger counts as moving backwards.
        forwards = forwards && x >= lastX - 1e-3f;
        lastX = x;
    }
    EXPECT_TRUE(forwards) << "never backwards while crawling";
    EXPECT_FALSE(worm->startAction()) << "arrived and resting";
    EXPECT_NEAR(head->transform().position().x, 2, 0.05f) << "at the far end";

    // The rests last a random 5 to 15 seconds each, then it crawls the other way.
    std::vector<float> rests;
    for (int crawl = 0; crawl < 4; ++crawl) {
        int resting = 0;
        while (!worm->startAction() && resting < 60 * 20) StepFrames(engine), ++resting;
        rests.push_back(resting / 60.0f);
        // The first crawl ran forwards, so the even passes of this loop run inverted and the odd
        // ones forwards again.
        EXPECT_EQ(worm->isCurveInverted, crawl % 2 == 0) << "each crawl turns back";
        while (worm->startAction()) StepFrames(engine);
    }
    for (float r : rests) {
        EXPECT_GE(r, 5.0f);
        // The extra 0.1 s covers the rest being counted in whole frames.
        EXPECT_LE(r, 15.1f);
    }
    // If the rests are spread evenly over 5 to 15 s, four in a row under 6 s happen about once in
    // 10,000 runs.
    EXPECT_GT(*std::max_element(rests.begin(), rests.end()), 6.0f) << "not always the shortest rest";
}

TEST_F(WormTest, TapsSpeedItUpToItsLimitAndWakeItWhenResting) {
    Worm* worm = SpawnedWorm(Spot(2));
    ASSERT_NE(worm, nullptr);
    for (int i = 0; i < 4; ++i) worm->StartAction();
    EXPECT_FLOAT_EQ(worm->speedUpFactor, 5) << "1 + 4 taps, at most maxSpeedUpFactor";
    // One tap more than the limit allows; it must change nothing.
    worm->StartAction();
    EXPECT_FLOAT_EQ(worm->speedUpFactor, 5);

    // The hurried worm arrives well before an unhurried one would (about 11 s for 2 units).
    int frames = 0;
    while (worm->startAction() && frames < 60 * 30) StepFrames(engine), ++frames;
    EXPECT_LT(frames, 60 * 6);
    worm->StartAction();  // a tap while resting starts the next crawl at once
    EXPECT_TRUE(worm->startAction());
    // The tap that wakes the worm starts a crawl at normal pace and doesn't count as a speed-up.
    EXPECT_FLOAT_EQ(worm->speedUpFactor, 1);
    EXPECT_TRUE(worm->isCurveInverted) << "back the other way";
}

TEST_F(WormTest, PartsBulgeInTheMiddleOnlyAndOnePartHasNoUpSide) {
    // The rank peaks at index count / 2 and drops by one for each part away from it: four parts
    // give 0, 1, 2, 1. With five the peak is also at 2, so the last part, two away, gets 0.
    EXPECT_EQ(Worm::BulgeRank(0, 4), 0);
    EXPECT_EQ(Worm::BulgeRank(1, 4), 1);
    EXPECT_EQ(Worm::BulgeRank(2, 4), 2);
    EXPECT_EQ(Worm::BulgeRank(3, 4), 1);
    EXPECT_EQ(Worm::BulgeRank(4, 5), 0);

    // Replaces the fixture's template under the same name, with a head and no body.
    Resources::RegisterTemplate("Test/Worm", [](GameObject& root) {
        auto* worm = root.AddComponent<Worm>();
        worm->headTemplate = "Test/Part";
        worm->partsCount = 1;
        worm->speed = 50;
        worm->squeezeUpFactor = 1;
    });
    Worm* worm = SpawnedWorm(Spot(2));
    ASSERT_EQ(worm->parts.size(), 1u);
    for (int i = 0; i < 90; ++i) {
        StepFrames(engine);
        // The path lies on y = 0, so a bulge would show up as a height.
        ASSERT_NEAR(worm->parts[0]->transform().position().y, 0, 1e-5f) << "no bulge";
    }
    EXPECT_EQ(worm->prevUp, (Vec3{0, 0, 0}));
}

TEST_F(WormTest, FirstCrawlLeavesATrailThatStopsShortOfTheEnd) {
    Resources::RegisterTemplate(
        "Test/Sparkle", [](GameObject& root) { root.AddComponent<ParticleEffect>()->playOnActivate = true; });
    Resources::RegisterTemplate("Test/Worm", [](GameObject& root) {
        auto* worm = root.AddComponent<Worm>();
        worm->headTemplate = worm->bodyTemplate = "Test/Part";
        worm->speed = 50;
        worm->dstAlongParts = 10;
        worm->trailHeadTemplate = "Test/Sparkle";
    });
    WormCurveInfo* spot = Spot(2);
    // Trail settings belong to the spot and have to be in place before the worm is shown.
    spot->useTrail = true;
    spot->lineMaterial = std::make_shared<Material>("Trail");
    Worm* worm = SpawnedWorm(spot);
    ASSERT_NE(worm, nullptr);
    LineDrawer* line = worm->trailLine.get();
    ASSERT_NE(line, nullptr);
    // Matched exactly as the code spells it.
    EXPECT_EQ(line->gameObject().name, "LineRanderer");
    EXPECT_EQ(line->transform().parent(), &worm->parts[0]->transform());
    EXPECT_EQ(line->sortingLayer, Worm::kWormLayer);
    EXPECT_EQ(worm->parts[1]->GetComponent<Drawer>(), nullptr) << "parts without pictures are skipped";
    ASSERT_TRUE(worm->trailHead);
    EXPECT_EQ(worm->trailHead->transform().parent(), &worm->parts[0]->transform());

    while (worm->startAction()) StepFrames(engine);
    ASSERT_GE(worm->pos.size(), 5u);
    for (size_t i = 1; i < worm->pos.size(); ++i)
        EXPECT_GE(Vec3::Distance(worm->pos[i - 1], worm->pos[i]), 0.1f) << "points at least 0.1 apart";
    // 5 time units at 0.01 units each make 0.05, so the last point lies before 1.95, with 0.001
    // for rounding.
    EXPECT_LT(worm->pos.back().x, 2 - 0.05f + 1e-3f) << "stops 5 path-time units (0.05) before the end";
    EXPECT_EQ(line->points, worm->pos);
    // The texture repeats in proportion to the trail's length, so the pattern isn't stretched as
    // the trail grows.
    EXPECT_FLOAT_EQ(line->materialInstance().mainTextureScale().x, worm->scaleFactor * worm->dstTotal);
    EXPECT_FALSE(worm->isFirstTrailBuild);
    // Detached from the head, so the way back doesn't drag it along.
    EXPECT_EQ(worm->trailHead->transform().parent(), nullptr) << "the sparkle is left behind";
    EXPECT_FALSE(worm->trailHead->GetComponent<ParticleEffect>()->isEmitting());

    size_t kept = worm->pos.size();
    worm->StartAction();  // the way back grows no trail
    while (worm->startAction()) StepFrames(engine);
    EXPECT_EQ(worm->pos.size(), kept);
    EXPECT_EQ(line->points.size(), kept) << "the trail stays";
}

TEST_F(WormTest, TheLoadingScreenStartsTheFirstWormItFindsAndHurriesIt) {
    SceneManager::Register("0_Init", [](Scene&) {});
    auto* bar = GameObject::Create("Bar")->AddComponent<ProgressBar>();
    bar->delay = 100;  // no load meanwhile
    StepFrames(engine, 2);
    EXPECT_FALSE(bar->worm) << "no worm yet";

    Resources::RegisterTemplate("Test/Worm", [](GameObject& root) {
        auto* worm = root.AddComponent<Worm>();
        worm->headTemplate = worm->bodyTemplate = "Test/Part";
        // The worm doesn't set off by itself, so a crawl here must come from the loading screen's
        // request.
        worm->forceStart = false;
        worm->speed = 50;
    });
    Worm* worm = SpawnedWorm(Spot(2));
    ASSERT_NE(worm, nullptr);
    EXPECT_EQ(bar->worm.get(), worm);
    EXPECT_TRUE(worm->startAction()) << "the first request starts it";
    EXPECT_FLOAT_EQ(worm->speedUpFactor, 3) << "and two more hurry it";
    // Set back by hand to show that the screen renews the hurry: 1 plus two requests is 3 again
    // after a single frame.
    worm->speedUpFactor = 1;
    StepFrames(engine);
    EXPECT_FLOAT_EQ(worm->speedUpFactor, 3) << "kept hurried every frame";
}
