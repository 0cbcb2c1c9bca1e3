// One jigsaw piece: its slice of the picture, its flights, where a scattered piece may land and the
// uncover sequence.
#include <gtest/gtest.h>

#include "engine/render/particle_effect.hpp"
#include "tests/game/jigsaw/jigsaw_fixture.hpp"

using namespace jigsaw_test;

namespace {

class JigsawPieceTest : public JigsawTest {
  protected:
    PuzzlePart* MakePiece() {
        RegisterPiece({0, 0, 0, 0});
        GameObject* go = Resources::Create(PiecePath({0, 0, 0, 0}));
        go->SurviveLoads();
        Frames(1);
        return go->GetComponent<PuzzlePart>();
    }
};

TEST_F(JigsawPieceTest, CalculateUVShowsItsCellInsideTheBorderOnItsOwnMeshCopy) {
    PuzzlePart* p = MakePiece();
    std::shared_ptr<Mesh> shared = p->myRenderer->mesh;
    p->CalculateUV({2, 2}, {1, 0}, 0.1f);
    const Mesh& m = *p->myRenderer->mesh;
    ASSERT_NE(&m, shared.get());      // the template's mesh is left alone
    EXPECT_EQ(shared->uv()[0].x, 0);  // quad corners (0,0) (1,0) (1,1) (0,1)
    EXPECT_NEAR(m.uv()[0].x, 0.5f, 1e-6f);
    EXPECT_NEAR(m.uv()[0].y, 0.1f, 1e-6f);
    EXPECT_NEAR(m.uv()[2].x, 0.9f, 1e-6f);
    EXPECT_NEAR(m.uv()[2].y, 0.5f, 1e-6f);
}

TEST_F(JigsawPieceTest, AFlightEndsAtDepthZeroAndAfterASecondEvenWhenFarFromItsTarget) {
    PuzzlePart* p = MakePiece();
    p->ShootMe(10, nullptr, true);  // a game piece now: it flies
    Frames(70);
    int calls = 0;
    p->speed = 0;  // crawling: only the one-second limit ends it
    p->ShootMe({0, 0, 0}, {50, 20, 7}, 0, [&](PuzzlePart*) { ++calls; });
    Frames(30);
    EXPECT_TRUE(p->isShooted());
    EXPECT_LT(p->transform().localPosition().x, 40);
    Frames(32);
    EXPECT_FALSE(p->isShooted());
    EXPECT_EQ(p->transform().localPosition(), (Vec3{50, 20, 0}));
    EXPECT_EQ(calls, 1);
}

TEST_F(JigsawPieceTest, AnUnlockedPieceDoesNotFlyAndCallsBackAtOnce) {
    PuzzlePart* p = MakePiece();
    ASSERT_TRUE(p->isUnlocked());
    PuzzlePart* called = nullptr;
    p->ShootMe({1, 2, 3}, {9, 9, 9}, 0, [&](PuzzlePart* q) { called = q; });
    EXPECT_EQ(called, p);
    EXPECT_EQ(p->transform().localPosition(), (Vec3{1, 2, 3}));
}

TEST_F(JigsawPieceTest, TheHorizontalScatterIsWholeScreenWidthsPerHeight) {
    struct Case {
        int w, h, k;
    };
    for (Case c : {Case{1920, 1080, 1}, Case{2340, 1080, 2}, Case{1024, 768, 1}, Case{3240, 1080, 3},
                   Case{1080, 1920, 1}, Case{800, 0, 1}})
        EXPECT_EQ(PuzzlePart::ScatterFactor(c.w, c.h), c.k) << c.w << "x" << c.h;
}

TEST_F(JigsawPieceTest, ScatteredPiecesStayInsideTheMarginsAndOutOfTheBottomLeftCorner) {
    const float X = 20, Y = 10;  // the free corner: x < 6.7 - 20, y < 3.7 - 10
    struct Case {
        Vec2 in, out;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},           {{50, 50}, {20, 10}},  // clamped to the margins
        {{-50, -50}, {-20, -6.3f}},  // clamped into the corner, then pushed up out of it
        {{-14, -7}, {-14, -6.3f}},  {{-13, -7}, {-13, -7}},  // right of the corner
        {{-14, -6}, {-14, -6}},                              // above it
    };
    for (const Case& c : cases) {
        Vec2 got = PuzzlePart::KeepOnScreen(c.in, X, Y);
        EXPECT_NEAR(got.x, c.out.x, 1e-5f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(got.y, c.out.y, 1e-5f) << c.in.x << "," << c.in.y;
    }
    // A screen smaller than its margins gathers everything in the middle instead of inverting.
    Vec2 tiny = PuzzlePart::KeepOnScreen({5, 5}, -3, -3);
    EXPECT_EQ(tiny.x, 0);
}

TEST_F(JigsawPieceTest, UncoveringTurnsThePieceWithASmallBurstAndEndsInNormalColourAtHome) {
    Resources::RegisterTemplate(
        "Test/Burst", [](GameObject& root) { root.AddComponent<ParticleEffect>()->burstCount = 40; });
    PuzzlePart* p = MakePiece();
    p->uncoverEffectTemplate = "Test/Burst";
    p->unlockRotateCurve.AddKey(0, 0);
    p->unlockRotateCurve.AddKey(1, 360);
    p->myRenderer->materialInstance().SetFloat("_Saturation", 0.3f);
    p->ShootMe(10, nullptr, true);
    Frames(70);
    p->hookedPos = {1, 1, 0};
    p->UncoverMe();
    EXPECT_TRUE(p->wasUncovered);
    ASSERT_TRUE(p->uncoverEffect);
    EXPECT_LE(p->uncoverEffect->particleCount(), PuzzlePart::kMaxUncoverParticles);
    Frames(30);
    EXPECT_TRUE(p->unlocking);
    EXPECT_NE(p->transform().localRotation(), Quat::Identity());
    EXPECT_EQ(p->myRenderer->drawMaterial().GetFloat("_Saturation"), 0.3f);  // not before the threshold
    Frames(32);
    EXPECT_FALSE(p->unlocking);
    EXPECT_FALSE(p->uncoverEffect);
    const Material& m = p->myRenderer->drawMaterial();
    EXPECT_EQ(m.GetFloat("_Saturation"), 1);
    EXPECT_EQ(m.GetFloat("_Brightness", -5), 0);
    EXPECT_EQ(m.GetFloat("_Contrast"), 1);
    Frames(62);  // the flight home takes at most a second
    EXPECT_FALSE(p->isHook);
    EXPECT_EQ(p->transform().localPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(p->transform().localRotation(), Quat::Identity());
}

}  // namespace
