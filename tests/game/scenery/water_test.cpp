/*
 * Checks the water strip's mesh, the sources that move its top row, and a second strip that copies
 * the first. The mesh stores a bottom and a top vertex for each column edge, so edge k has its
 * bottom at 2 * k and its top at 2 * k + 1, and the tests index it that way throughout. Sources
 * are shared pointers held by both the test and the strip, so a test can still read one after the
 * strip has dropped it. Everything is set up while the object is off, since the mesh is built on
 * waking.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "game/scenery/AmbientWaterWaveSet.hpp"
#include "game/scenery/Water2D.hpp"
#include "game/scenery/Water2DBack.hpp"
#include "tests/support/captured_log.hpp"
#include "tests/support/recorder.hpp"

using namespace engine;
using namespace game;
using testing_support::StepFrames;

namespace {

class WaterTest : public ::testing::Test {
  protected:
    // A strip of 10 columns over 10 units, 2 tall, at the origin; spots are added before it wakes.
    Water2D* Strip(std::vector<std::shared_ptr<WaveSpot>> spots = {}) {
        GameObject* go = GameObject::Create("Water");
        go->SetActive(false);
        go->AddComponent<MeshDrawer>();
        auto* water = go->AddComponent<Water2D>();
        water->waveSpots = std::move(spots);
        go->SetActive(true);
        return water;
    }
    // Lists the column edges whose offset isn't exactly 0. Edges out of reach of a source are
    // expected to keep a plain 0, so no tolerance is used.
    static std::vector<int> MovedColumns(const Water2D& w) {
        std::vector<int> out;
        for (size_t k = 0; k < w.tmpPowers.size(); ++k)
            if (w.tmpPowers[k] != 0) out.push_back(static_cast<int>(k));
        return out;
    }
    testing_support::CapturedLog log;
    Engine engine;
};

}  // namespace

TEST_F(WaterTest, StripMeshHasItsColumnsAndIsCentredOnItsObject) {
    Water2D* water = Strip();
    const Mesh& m = *water->mesh;
    // Ten columns have 11 edges with two vertices each, giving 22. Ten quads of two triangles take
    // 10 * 2 * 3 = 60 indices.
    EXPECT_EQ(m.vertices().size(), 22u);
    EXPECT_EQ(m.triangles().size(), 60u);
    EXPECT_TRUE(m.Valid());
    EXPECT_FLOAT_EQ(water->quad_w, 1);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(m.vertices()[2 * k], (Vec3{static_cast<float>(k), 0, 0})) << "bottom " << k;
        EXPECT_EQ(m.vertices()[2 * k + 1], (Vec3{static_cast<float>(k), 2, 0})) << "top " << k;
        EXPECT_FLOAT_EQ(m.uv()[2 * k + 1].x, k / 10.0f);
        EXPECT_FLOAT_EQ(m.uv()[2 * k + 1].y, 1);
    }
    EXPECT_EQ(water->gameObject().GetComponent<MeshDrawer>()->mesh, water->mesh);
    EXPECT_FLOAT_EQ(water->transform().position().x, -5) << "moved left by half its width";

    water->density = 0;
    // Called by hand because the density was changed after the strip woke. One column has two
    // edges, hence 4 vertices.
    water->GenerateMesh();
    EXPECT_EQ(water->mesh->vertices().size(), 4u) << "a bad density becomes one column";
    EXPECT_TRUE(log.Has("water density must be at least 1"));
}

TEST_F(WaterTest, SourcesGrowToTheirLimitAndFadeOnlyWithADuration) {
    auto endless = std::make_shared<WaveSpot>();
    auto fading = std::make_shared<WaveSpot>();
    fading->duration = 2;
    fading->source = 8;
    Water2D* water = Strip({endless, fading});
    // One second is enough for both sources to reach their limit, and it is still short of the
    // fading one's duration of 2.
    StepFrames(engine, 60);
    EXPECT_FLOAT_EQ(endless->power, endless->limmit);
    EXPECT_FLOAT_EQ(fading->power, fading->limmit);
    int frames = 0;
    float lastPower = fading->power;
    while (water->waveSpots.size() == 2 && frames < 600) {
        // Read before the step, so when the loop ends this holds the power from the frame before
        // the source was removed.
        lastPower = fading->power;
        StepFrames(engine);
        ++frames;
    }
    ASSERT_EQ(water->waveSpots.size(), 1u);
    EXPECT_EQ(water->waveSpots[0], endless);
    EXPECT_GT(fading->time, 2.0f);
    EXPECT_LT(fading->power, 0);
    EXPECT_GE(lastPower, 0) << "removed the first frame its power fell below 0";
    StepFrames(engine, 600);
    EXPECT_EQ(water->waveSpots.size(), 1u) << "an endless source stays";
}

TEST_F(WaterTest, SourcesMoveTheirNeighbourhoodAndTheTopRow) {
    struct Case {
        float source;
        int covering;
        std::vector<int> moved;
    };
    // A covering of n reaches n - 1 edges to either side, cut off at the strip's ends: source 5
    // with 3 moves 3 to 7. 10.7 counts as edge 10, so a covering of 2 gives 9 and 10. Source 14
    // with 5 reaches down to exactly 10.
    std::vector<Case> cases = {{5, 1, {5}},  {5, 3, {3, 4, 5, 6, 7}}, {0, 3, {0, 1, 2}}, {10.7f, 2, {9, 10}},
                               {-3, 2, {}},     // outside the strip: nothing breaks
                               {14, 5, {10}}};  // its reach still touches the last column
    for (const Case& c : cases) {
        auto spot = std::make_shared<WaveSpot>();
        spot->source = c.source;
        spot->maxCovering = c.covering;
        Water2D* water = Strip({spot});
        StepFrames(engine, 3);
        EXPECT_EQ(MovedColumns(*water), c.moved) << "source " << c.source << " covering " << c.covering;
        // The offset is added to the resting height of 2, and edges that didn't move must stay
        // exactly there.
        for (int k = 0; k <= 10; ++k)
            EXPECT_FLOAT_EQ(water->mesh->vertices()[2 * k + 1].y, 2 + water->tmpPowers[k]);
        Destroy(&water->gameObject());
    }
}

TEST_F(WaterTest, BackStripFollowsTheFrontOneShiftedAndAmbientSetAddsItsSource) {
    GameObject* front = GameObject::Create("Front");
    front->SetActive(false);
    front->AddComponent<MeshDrawer>();
    auto* water = front->AddComponent<Water2D>();
    water->density = 6;
    water->width = 12;
    auto* ambient = front->AddComponent<AmbientWaterWaveSet>();
    ambient->water2D = water;
    ambient->waveSpot->source = 3;
    // Created under a parent that is still off, so the back strip wakes together with the front
    // one and finds its settings in place.
    GameObject* backGo = GameObject::Create("Back", &front->transform());
    backGo->AddComponent<MeshDrawer>();
    auto* back = backGo->AddComponent<Water2DBack>();
    back->frontWater = water;
    back->shiftAgainstFrontWater = 0.3f;
    back->top = 1.5f;
    front->SetActive(true);
    ASSERT_EQ(water->waveSpots.size(), 1u);
    EXPECT_EQ(water->waveSpots[0], ambient->waveSpot);
    EXPECT_FLOAT_EQ(backGo->transform().localPosition().x, 0) << "the back strip does not move itself";

    StepFrames(engine, 30);
    // Six columns have 7 edges of two vertices each, so 14.
    ASSERT_EQ(back->mesh->vertices().size(), 14u) << "the front strip's columns";
    for (int k = 0; k <= 6; ++k) {
        Vec3 f = water->mesh->vertices()[2 * k + 1], b = back->mesh->vertices()[2 * k + 1];
        EXPECT_FLOAT_EQ(b.x, f.x);
        // The top row comes from the front strip plus the shift of 0.3, not from the back strip's
        // own top of 1.5.
        EXPECT_FLOAT_EQ(b.y, f.y + 0.3f);
        EXPECT_FLOAT_EQ(back->mesh->vertices()[2 * k].y, 0) << "its own bottom";
    }
    // Vertex 7 is the top of edge 3, as 2 * 3 + 1 = 7, and it rests at 2.
    EXPECT_NE(water->mesh->vertices()[7].y, 2) << "the front strip is moving";
    EXPECT_NE(water->waterMat->mainTextureOffset().x, 0) << "and scrolling";
}
