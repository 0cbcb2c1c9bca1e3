// The piece service and the board: which template a request gets, the grid's cells and edges, the
// nearest piece, the gathering and the built-piece holder's jolts.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/jigsaw/jigsaw_fixture.hpp"

using namespace jigsaw_test;

namespace {

using Sides = PuzzlePart::PuzzleSides;

TEST_F(JigsawTest, ConstrainedRequestsTakeTheFirstFittingTemplateOfTheirLeftBottomList) {
    // One (left, bottom) list in this order: up/right (1,1), (0,1), (1,0), (0,0), (-1,-1).
    MakeLevel({{0, 1, 1, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, -1, -1, 0}});
    PuzzleLevel* level = PuzzleLevel::Instance();
    struct Case {
        Sides want;
        Sides got;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},  // both given
        {{0, -1, -1, 0}, {0, -1, -1, 0}},
        {{0, 0, 9, 0}, {0, 0, 1, 0}},  // up given, right any but flat
        {{0, 9, 0, 0}, {0, 1, 0, 0}},  // right given, up any but flat
    };
    for (const Case& c : cases) {
        PuzzlePart* p = level->ChooseTemplate(c.want);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->puzzleSides(), c.got);
    }
    EXPECT_EQ(level->GetPuzzle({0, 1, 1, 0}, 1)->myRenderer->drawMaterial().mainTexture(),
              GameController::Instance()->GetAnimalImage(1));
}

TEST_F(JigsawTest, MissingShapesAreErrorsAndAFreeRequestWithoutFreeTemplatesSaysSo) {
    MakeLevel({{0, 0, 0, 0}, {0, 0, 1, 0}});
    PuzzleLevel* level = PuzzleLevel::Instance();
    EXPECT_EQ(level->ChooseTemplate({1, 0, 0, 0}), nullptr);  // no (1, 0) list
    EXPECT_EQ(level->ChooseTemplate({0, 1, 1, 0}), nullptr);  // no such shape in the list
    EXPECT_FALSE(Logged(PuzzleLevel::kNoFreePiece));
    EXPECT_NE(level->ChooseTemplate({0, 9, 9, 0}), nullptr);  // the one reached, with the error line
    EXPECT_TRUE(Logged(std::string(PuzzleLevel::kNoFreePiece) + "(0, 0)"));
}

TEST_F(JigsawTest, AOneByOneGridIsBuiltTwoByTwoWithMatchingInnerEdgesAndFlatBorders) {
    MakeLevel(AllSides());
    PuzzleMenuHolder* board = MakeBoard();
    board->BuildPuzzle({1, 1}, 3, -0.3f);
    EXPECT_EQ(board->gridSize.x, 2);
    ASSERT_EQ(board->puzzlePlacePos.size(), 4u);
    for (int n : {3, 4}) {
        board->BuildPuzzle({float(n), float(n)}, 3, -0.3f);
        ASSERT_EQ(board->Pieces().size(), size_t(n * n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                Sides s = board->puzzleGrid[i][j]->puzzleSides();
                EXPECT_EQ(s.left == 0, i == 0);
                EXPECT_EQ(s.right == 0, i == n - 1);
                EXPECT_EQ(s.bottom == 0, j == 0);
                EXPECT_EQ(s.up == 0, j == n - 1);
                if (i > 0) {
                    EXPECT_EQ(s.left, -board->puzzleGrid[i - 1][j]->puzzleSides().right);
                }
                if (j > 0) {
                    EXPECT_EQ(s.bottom, -board->puzzleGrid[i][j - 1]->puzzleSides().up);
                }
            }
    }
    Frames(1);  // the first grid's pieces were destroyed by the rebuild
    EXPECT_EQ(FindAll<PuzzlePart>().size(), 16u);
}

TEST_F(JigsawTest, AThreeByThreeGridHasCellsOfPointEightCentredOnTheBoard) {
    PuzzleLevel* level = MakeLevel(AllSides());
    level->defaultGridSize = {3, 3};
    PuzzleMenuHolder* board = MakeBoard();
    board->puzzleZPos = -0.2f;
    board->BuildPuzzle({3, 3}, 3, -0.3f);
    const float centres[3] = {-0.8f, 0, 0.8f};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            PuzzlePart* p = board->puzzleGrid[i][j].get();
            Vec3 at = p->transform().localPosition();
            EXPECT_NEAR(at.x, centres[i], 1e-5f);
            EXPECT_NEAR(at.y, centres[j], 1e-5f);
            EXPECT_FLOAT_EQ(at.z, -0.2f);
            EXPECT_NEAR(p->transform().localScale().x, -0.8f, 1e-5f);  // mirrored in x
            EXPECT_NEAR(p->hookedPos.y, centres[j], 1e-5f);
            EXPECT_EQ(p->hookedBlock.get(), board->buildedPuzzleHolder.get());
            EXPECT_EQ(p->borderShift, 3);
            EXPECT_EQ(p->unlockZDstDefault, -0.3f);
        }
}

TEST_F(JigsawTest, CornerPiecesAskForTheirEdgesAndInnerOnesForAnyShape) {
    // Only free templates with a knob up and right exist for the inner requests, so the grid can be
    // read back: the request pattern decides which template each cell gets.
    MakeLevel(AllSides());
    PuzzleMenuHolder* board = MakeBoard();
    board->BuildPuzzle({2, 2}, 3, -0.3f);
    Sides bottomLeft = board->puzzleGrid[0][0]->puzzleSides();
    EXPECT_EQ(bottomLeft.left, 0);
    EXPECT_EQ(bottomLeft.bottom, 0);
    EXPECT_NE(bottomLeft.up, 0);
    EXPECT_NE(bottomLeft.right, 0);
    Sides topRight = board->puzzleGrid[1][1]->puzzleSides();
    EXPECT_EQ(topRight.left, -board->puzzleGrid[0][1]->puzzleSides().right);
    EXPECT_EQ(topRight.bottom, -board->puzzleGrid[1][0]->puzzleSides().up);
    EXPECT_EQ(topRight.up, 0);
    EXPECT_EQ(topRight.right, 0);
}

TEST_F(JigsawTest, ABoardWhoseTemplatesLackAShapeEndsWithoutPieces) {
    MakeLevel({{0, 1, 1, 0}});  // nothing fits the next cell up
    PuzzleMenuHolder* board = MakeBoard();
    board->BuildPuzzle({2, 2}, 3, -0.3f);
    EXPECT_TRUE(Logged("the jigsaw cannot be built"));
    EXPECT_TRUE(board->puzzlePlacePos.empty());
    float d = 0;
    EXPECT_EQ(board->FindClosest({0, 0, 0}, d), nullptr);
}

TEST_F(JigsawTest, FindClosestTakesTheNearestPieceAndOnAnEmptyBoardNone) {
    PuzzleMenuHolder* board = MakeBoard();
    float d = 0;
    EXPECT_EQ(board->FindClosest({1, 2, 3}, d), nullptr);
    EXPECT_EQ(d, 2147483648.0f);
    MakeLevel(AllSides());
    board->BuildPuzzle({2, 2}, 3, -0.3f);
    PuzzlePart* topRight = board->puzzleGrid[1][1].get();
    Vec3 at = topRight->transform().position();
    EXPECT_EQ(board->FindClosest(at + Vec3{0.1f, 0.2f, 0}, d), topRight);
    EXPECT_NEAR(d, 0.05f, 1e-4f);
    // Far away and equally far from two pieces: the one made first.
    EXPECT_EQ(board->FindClosest({0, -100, 0}, d), board->puzzleGrid[0][0].get());
}

TEST_F(JigsawTest, GatheringChangesTheShaderOnlyWhenTheLastPieceHasArrived) {
    MakeLevel(AllSides());
    PuzzleMenuHolder* board = MakeBoard();
    board->isGameOnly = true;
    board->BuildPuzzle({2, 2}, 3, -0.3f);
    Frames(1);
    board->SplitPuzzle();
    for (PuzzlePart* p : board->Pieces()) EXPECT_EQ(p->myRenderer->drawMaterial().shader, "Scattered");
    Frames(70);  // every flight ends within a second
    board->GroupUpPuzzle();
    std::vector<PuzzlePart*> pieces = board->Pieces();
    for (size_t n = 0; n < pieces.size(); ++n) {
        EXPECT_EQ(pieces[0]->myRenderer->drawMaterial().shader, "Scattered") << n;
        board->ShootEndCallback(pieces[n]);
    }
    for (PuzzlePart* p : pieces) EXPECT_EQ(p->myRenderer->drawMaterial().shader, "Assembled");
}

TEST_F(JigsawTest, TheHolderIgnoresJoltsForItsFirstSecondsThenEachJoltIsWeaker) {
    PuzzleMenuHolder* board = MakeBoard();
    Frames(1);
    BuildedPuzzleHolder* holder = board->buildedPuzzleHolder.get();
    holder->JerkUp({1, 0, 0}, 1, 3);
    EXPECT_EQ(holder->weight, 1);
    EXPECT_EQ(holder->jerk.x, 0);
    Frames(3 * 60 + 2);
    ASSERT_FALSE(holder->isFreeze);
    holder->JerkUp({2, 0, 0}, 1, 3);  // the vehicle keeps 9 puzzle entries
    EXPECT_EQ(holder->weight, 2);
    const float f = (9.0f - 2) / 9 + 0.1f;
    EXPECT_NEAR(f, 0.878f, 1e-3f);
    EXPECT_NEAR(holder->jerk.x, -3 * 3 * f, 1e-4f);  // pushed away from the given point
    EXPECT_NEAR(BuildedPuzzleHolder::JoltFactor(9, 3), f - 1.0f / 9, 1e-5f);
    EXPECT_NEAR(BuildedPuzzleHolder::JoltFactor(0, 1), 0.1f, 1e-6f);  // no entries counts as one
    Frames(120);                                                      // damped back to rest
    EXPECT_NEAR(holder->transform().localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(holder->angularV, 0, 1e-3f);
}

}  // namespace
