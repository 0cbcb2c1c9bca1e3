// The jigsaw screen's content: every shape the board can ask for has a filled piece with its knobs, and
// the jigsaw's world, pieces it makes included, is drawn by its own camera only.
#include <gtest/gtest.h>

#include "content/jigsaw/JigsawScreen.hpp"
#include "content/jigsaw/JigsawTemplates.hpp"
#include "content/jigsaw/PieceMeshes.hpp"
#include "engine/render/camera.hpp"
#include "game/jigsaw/CardsPuzzle.hpp"
#include "game/jigsaw/PuzzleLevel.hpp"
#include "game/jigsaw/PuzzleMenuHolder.hpp"
#include "game/jigsaw/PuzzlePart.hpp"
#include "tests/game/flow/flow_fixture.hpp"

using namespace flow_test;

namespace {

TEST(JigsawPieces, EveryShapeIsFilledAndItsUvsReachOverItsKnobsOnly) {
    for (int l = -1; l <= 1; ++l)
        for (int u = -1; u <= 1; ++u)
            for (int r = -1; r <= 1; ++r)
                for (int b = -1; b <= 1; ++b) {
                    auto mesh = content::PieceMesh({l, u, r, b});
                    ASSERT_TRUE(mesh->Valid());
                    ASSERT_GE(mesh->triangles().size(), 6u);
                    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
                    for (Vec2 uv : mesh->uv()) {
                        lo = {std::min(lo.x, uv.x), std::min(lo.y, uv.y)};
                        hi = {std::max(hi.x, uv.x), std::max(hi.y, uv.y)};
                    }
                    // A flat edge stays at the cell's edge (the rim aside); a knob reaches out of it.
                    const float rim = content::kPieceRim + 1e-3f, knob = content::kKnobReach;
                    EXPECT_NEAR(lo.x, l == 1 ? -knob : 0, l == 1 ? rim + 0.01f : rim);
                    EXPECT_NEAR(hi.y, u == 1 ? 1 + knob : 1, u == 1 ? rim + 0.01f : rim);
                    // Filled area: the cell, give or take a knob or socket per edge.
                    float area = 0;
                    for (size_t t = 0; t + 2 < mesh->triangles().size(); t += 3) {
                        Vec3 a = mesh->vertices()[mesh->triangles()[t]],
                             p = mesh->vertices()[mesh->triangles()[t + 1]],
                             q = mesh->vertices()[mesh->triangles()[t + 2]];
                        area += std::abs((p.x - a.x) * (q.y - a.y) - (q.x - a.x) * (p.y - a.y)) / 2;
                    }
                    EXPECT_GT(area, 0.75f);
                    EXPECT_LT(area, 1.35f);
                }
}

class JigsawScreenTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        game::PuzzleLevel::ResetStaticsForTests();
        content::RegisterJigsawTemplates();
        MakeController();
        GameObject* camGo = GameObject::Create("MainCamera");
        camGo->tag = "MainCamera";
        camGo->SurviveLoads();
        mainCamera = camGo->AddComponent<Camera>();
        screen = GameObject::Create("JigsawScreen");
        screen->SurviveLoads();
        screen->SetActive(false);
        content::BuildJigsawScreen(screen);
    }
    void TearDown() override {
        game::PuzzleLevel::ResetStaticsForTests();
        FlowTest::TearDown();
    }
    Camera* mainCamera = nullptr;
    GameObject* screen = nullptr;
};

TEST_F(JigsawScreenTest, TheJigsawsWorldAndThePiecesItMakesAreLeftToItsOwnCamera) {
    screen->SetActive(true);
    Frames(1);
    EXPECT_EQ(mainCamera->cullingMask & (1u << content::kJigsawLayer), 0u);
    game::CardsPuzzle* level = screen->GetComponentInChildren<game::CardsPuzzle>();
    ASSERT_TRUE(level);
    level->puzzleDimm = 3;
    level->StartLevel();  // the pieces are made now, between frames
    Frames(1);
    game::PuzzleMenuHolder* board = level->tapedCard->puzzleMenuHolder.get();
    ASSERT_EQ(board->Pieces().size(), 9u);
    for (game::PuzzlePart* p : board->Pieces()) EXPECT_EQ(p->gameObject().layer, content::kJigsawLayer);
    EXPECT_EQ(level->tapedCard->gameObject().layer, content::kJigsawLayer);
    Camera* own = screen->GetComponentInChildren<Camera>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->cullingMask, 1u << content::kJigsawLayer);
}

}  // namespace
