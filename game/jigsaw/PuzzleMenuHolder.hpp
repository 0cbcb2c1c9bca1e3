// A vehicle card's jigsaw board: it cuts the card's picture into a square grid of interlocking pieces
// laid over the card, blows them apart across the screen, gathers them back and finds the piece
// nearest to a tap.
#pragma once

#include <utility>
#include <vector>

#include "engine/anim/animation_player.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/jigsaw/BuildedPuzzleHolder.hpp"
#include "game/jigsaw/PuzzlePart.hpp"

namespace game {

class TouchLocalController;

class PuzzleMenuHolder : public engine::Component {
    ENGINE_COMPONENT(PuzzleMenuHolder)
  public:
    static constexpr float kBlowUpSplitDelay = 1.075f;
    static constexpr float kNoPieceDistance = 2147483648.0f;  // FindClosest's answer with no piece
    // Scattered pieces share at most this part of a piece's area with another (a child sees each one).
    static constexpr float kMaxScatterOverlap = 0.2f;

    // Plays "PuzzleCentered", "PuzzleBlowUp" and "PuzzleGroupUp" on the board's animated object.
    engine::Ref<engine::AnimationPlayer> myAnim;
    engine::Ref<engine::GameObject> ps;  // an effect of the board, off when it is rebuilt
    engine::Vec3 toPos{0, 0, 0};
    engine::Vec2 gridSize{3, 3};
    int puzzleLevelID = 0;
    float puzzlePartBorder = 0.1f;
    float puzzleZPos = 0;
    float blowUpRadius = 5;
    engine::Ref<engine::GameObject> puzzles;  // parent of every piece
    engine::Ref<BuildedPuzzleHolder> buildedPuzzleHolder;
    std::vector<std::vector<engine::Ref<PuzzlePart>>> puzzleGrid;  // [column][row]; empty: no grid
    // Every piece with its home local position, in the order the pieces were made.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vec3>> puzzlePlacePos;
    engine::Ref<TouchLocalController> touchLocalController;
    bool isGameOnly = false;
    int placed = 0;

    PuzzleMenuHolder();

    void BuildPuzzle(engine::Vec2 gridSize, int borderShift, float unlockZDst);
    void BuildGamePuzzle();
    void RebuildPuzzle();
    void BlowUpPuzzle();
    void SplitPuzzle();
    void GroupUpPuzzle();
    void ShootEndCallback(PuzzlePart* puzzlePart);
    // The piece nearest to tapped (squared distance into minDst), or nullptr with minDst 2^31.
    PuzzlePart* FindClosest(engine::Vec3 tapped, float& minDst) const;
    void DestroyGrid();
    void ClearGrid();

    // The pieces in the order they were made (stale ones left out).
    std::vector<PuzzlePart*> Pieces() const;
    // The cell size of a gx x gy grid over a picture area of area units with the given margin.
    static float CellSize(engine::Vec2 area, float gx, float gy, float border);

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void SetPieceShader(const std::string& shader);
    // After the scatter: the pieces' landing spots pushed apart where they would pile on one another.
    void SpreadScattered(const std::vector<PuzzlePart*>& pieces);
};

}  // namespace game
