// The jigsaw level's rules with real touches: when taps count, which piece a tap uncovers, when the
// puzzle finishes, and the bubbles' one pop test a frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.hpp"
#include "game/jigsaw/CardsPuzzle.hpp"
#include "game/scenery/Particle.hpp"
#include "tests/game/jigsaw/jigsaw_fixture.hpp"

using namespace jigsaw_test;

namespace {

class CardsPuzzleTest : public JigsawTest {
  protected:
    void SetUp() override {
        JigsawTest::SetUp();
        MakeLevel(AllSides());
        Resources::RegisterTemplate("Test/Card", [](GameObject& root) {
            auto* bg = root.AddComponent<MeshDrawer>();
            bg->material = std::make_shared<Material>("Baked");
            auto* card = root.AddComponent<CardData>();
            card->background = bg;
            GameObject* boardGo = GameObject::Create("Board", &root.transform());
            auto* board = boardGo->AddComponent<PuzzleMenuHolder>();
            GameObject* built = GameObject::Create("Built", &boardGo->transform());
            board->buildedPuzzleHolder = built->AddComponent<BuildedPuzzleHolder>();
            board->puzzles = built;
            card->puzzleMenuHolder = board;
        });
        Resources::RegisterTemplate("Test/Bubble", [](GameObject& root) { root.AddComponent<Particle>(); });
        // Piece taps need the interface dispatcher on, as the game's is.
        GUIController::Instance()->eventSystem = GameController::Instance()->eventSystem;
        world = GameObject::Create("Jigsaw");
        world->SurviveLoads();
        world->SetActive(false);
        GameObject* camGo = GameObject::Create("Camera", &world->transform());
        camGo->transform().SetLocalPosition({0, 0, -16});
        cam = camGo->AddComponent<Camera>();
        auto* touch = world->AddComponent<TouchLocalController>();
        touch->myCamera = cam;
        GameObject* bubblesGo = GameObject::Create("Bubbles", &world->transform());
        bubbles = bubblesGo->AddComponent<MyParticleSystem>();
        bubbles->particleTemplate = "Test/Bubble";
        bubbles->useScalePeriod = false;
        bubbles->startLifeRange = {100, 100};
        level = world->AddComponent<CardsPuzzle>();
        level->cardTemplate = "Test/Card";
        level->touchLocalController = touch;
        level->myParticleSystem = bubbles;
        world->SetActive(true);
        Frames(2);
    }
    // Puts a finger down at a world point (through the level's camera) and lifts it a frame later.
    void TapAt(Vec3 worldPoint, int finger = 0) {
        Vec3 s = cam->WorldToScreenPoint(worldPoint);
        Input::Enqueue({RawInput::Kind::Down, finger, {s.x, s.y}});
    }
    void Lift(int finger = 0) { Input::Enqueue({RawInput::Kind::Up, finger, {}}); }
    void Tap(Vec3 worldPoint) {
        TapAt(worldPoint);
        Frames(1);
        Lift();
        Frames(1);
    }
    PuzzleMenuHolder* Board() { return level->tapedCard->puzzleMenuHolder.get(); }
    int Uncovered() {
        int n = 0;
        for (PuzzlePart* p : Board()->Pieces()) n += p->wasUncovered;
        return n;
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    GameObject* world = nullptr;
    Camera* cam = nullptr;
    MyParticleSystem* bubbles = nullptr;
    CardsPuzzle* level = nullptr;
};

TEST_F(CardsPuzzleTest, TapsCountFromTwoSecondsEachPieceOnceAndTheFinishComesAfterTheLastNewOne) {
    ASSERT_TRUE(level->tapedCard);
    level->puzzleDimm = 2;
    level->StartLevel();
    ASSERT_EQ(Board()->Pieces().size(), 4u);
    Seconds(1.5);  // scattered by now
    std::vector<PuzzlePart*> pieces = Board()->Pieces();
    Tap(pieces[0]->transform().position());
    EXPECT_EQ(Uncovered(), 0);  // before taps are allowed
    Seconds(0.5);
    Tap({500, 500, 0});  // far from everything: still the nearest piece while unfinished
    EXPECT_EQ(Uncovered(), 1);
    // The uncovered one again first (it does not count), then the other three.
    std::stable_partition(pieces.begin(), pieces.end(), [](PuzzlePart* p) { return p->wasUncovered; });
    for (PuzzlePart* p : pieces) {
        Seconds(0.2);
        Tap(p->transform().position());
    }
    EXPECT_EQ(Uncovered(), 4);
    EXPECT_EQ(level->uncoveredCount, 4);  // the repeated piece counted once
    Seconds(1.2);
    EXPECT_FALSE(level->isFinishPuzzle);
    Seconds(0.15);
    EXPECT_TRUE(level->isFinishPuzzle);
    EXPECT_TRUE(level->emmitParticle);
    // Finished: only a tap within reach of a piece replays it.
    Seconds(2);
    auto turning = [&] {
        int n = 0;
        for (PuzzlePart* p : pieces) n += p->unlocking;
        return n;
    };
    Tap({500, 500, 0});
    EXPECT_EQ(turning(), 0);
    Seconds(0.2);
    Tap(pieces[1]->transform().position() + Vec3{1, 1, 0});
    EXPECT_EQ(turning(), 1);
}

TEST_F(CardsPuzzleTest, OnlyTheFirstTapOfAFrameIsTriedOnTheBubbles) {
    Particle* bubble = bubbles->SpawnParticle({3, 0, 0});
    ASSERT_TRUE(bubble);
    Frames(1);
    Vec3 at = bubble->transform().position();
    TapAt(at + Vec3{30, 0, 0}, 0);  // first: nowhere near it
    TapAt(at, 1);                   // second, same frame: right on it
    Frames(1);
    Lift(0);
    Lift(1);
    Frames(2);
    EXPECT_GT(bubble->lifeTime, 0);
    Tap(bubble->transform().position());
    EXPECT_EQ(bubble->lifeTime, 0);
    Frames(2);
    EXPECT_TRUE(bubbles->particles.empty());  // popped at the next fixed step
}

TEST_F(CardsPuzzleTest, NextAndPreviousWrapAroundTheVehicles) {
    const int n = PlayerInfo::Instance()->TotalScenesCount();
    ASSERT_GT(n, 1);
    EXPECT_EQ(level->tapedCard->levelID, 0);
    level->PrevPuzzle();
    EXPECT_EQ(level->tapedCard->levelID, n - 1);
    level->NextPuzzle();
    EXPECT_EQ(level->tapedCard->levelID, 0);
    for (int i = 0; i < n; ++i) level->NextPuzzle();
    EXPECT_EQ(level->tapedCard->levelID, 0);
}

}  // namespace
