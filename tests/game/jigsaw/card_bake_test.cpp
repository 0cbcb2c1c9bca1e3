// The card's puzzle form: its board's pieces baked into one mesh with each piece's look in its vertex
// colours, and baked again only when the count of unlocked pieces changed.
#include <gtest/gtest.h>

#include "game/jigsaw/CardData.hpp"
#include "tests/game/jigsaw/jigsaw_fixture.hpp"

using namespace jigsaw_test;

namespace {

class CardBakeTest : public JigsawTest {
  protected:
    void SetUp() override {
        JigsawTest::SetUp();
        MakeLevel(AllSides());
        GameObject* go = GameObject::Create("Card");
        go->SurviveLoads();
        go->SetActive(false);
        auto* drawer = go->AddComponent<MeshDrawer>();
        drawer->material = std::make_shared<Material>("Baked");
        drawer->material->adjustFromVertexColor = true;
        card = go->AddComponent<CardData>();
        card->background = drawer;
        card->levelID = 1;
        GameObject* boardGo = GameObject::Create("Board", &go->transform());
        board = boardGo->AddComponent<PuzzleMenuHolder>();
        GameObject* holder = GameObject::Create("Built", &boardGo->transform());
        board->buildedPuzzleHolder = holder->AddComponent<BuildedPuzzleHolder>();
        board->puzzles = holder;
        board->puzzleLevelID = 1;
        card->puzzleMenuHolder = board;
        go->SetActive(true);
        go->transform().SetPosition({4, 5, 6});
        go->transform().SetLocalScale({30, 30, 30});
        board->BuildPuzzle({2, 2}, 3, -0.3f);
    }
    CardData* card = nullptr;
    PuzzleMenuHolder* board = nullptr;
};

TEST_F(CardBakeTest, ThePiecesAreBakedInTheCardsOwnSpaceWithTheirLooksAndThenHidden) {
    std::vector<PuzzlePart*> pieces = board->Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    Material& pale = pieces[0]->myRenderer->materialInstance();
    pale.SetFloat("_Brightness", 0.2f);
    pale.SetFloat("_Saturation", 0.4f);
    pale.SetFloat("_Contrast", 0.8f);
    pieces[1]->myRenderer->materialInstance().SetFloat("_Brightness", 0.5f);  // not all three: kept as is
    card->SetMesh(true, true);
    ASSERT_TRUE(card->puzzleMesh);
    EXPECT_EQ(card->background->mesh, card->puzzleMesh);
    const Mesh& m = *card->puzzleMesh;
    ASSERT_EQ(m.vertices().size(), 16u);  // four quads, in the order the pieces were made
    Color first = Material::EncodeAdjust(0.2f, 0.4f, 0.8f);
    EXPECT_NEAR(m.colors()[0].r, first.r, 1e-6f);
    EXPECT_NEAR(m.colors()[0].g, first.g, 1e-6f);
    EXPECT_NEAR(m.colors()[0].b, first.b, 1e-6f);
    EXPECT_EQ(m.colors()[4], Color::White());
    // Card space: the card's own pose is left out, the board's and the pieces' are in.
    Bounds b = m.bounds();
    EXPECT_NEAR(b.center.x, 0, 1e-4f);
    EXPECT_LT(b.size().x, 4);
    for (PuzzlePart* p : pieces) EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_EQ(card->transform().position(), (Vec3{4, 5, 6}));
    EXPECT_EQ(card->transform().localScale(), (Vec3{30, 30, 30}));
}

TEST_F(CardBakeTest, AnUnchangedUnlockedCountBakesOnceAndThenOnlyHidesThePieces) {
    card->SetMesh(true, true);
    std::shared_ptr<Mesh> baked = card->puzzleMesh;
    ASSERT_TRUE(baked);
    card->SetMesh(true, true);
    EXPECT_EQ(card->puzzleMesh, baked);
    for (PuzzlePart* p : board->Pieces()) EXPECT_FALSE(p->gameObject().activeSelf());
    card->lastCachedPuzzleOpen = 99;  // as after a piece was unlocked
    card->SetMesh(true, true);
    EXPECT_NE(card->puzzleMesh, baked);
}

}  // namespace
