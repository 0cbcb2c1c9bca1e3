// The jigsaw's piece shop, a game-wide service: every piece template sorted by the shape of its left
// and bottom edges, and a fresh piece on request whose edges fit its neighbours, textured with the
// vehicle's card picture.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Singleton.hpp"
#include "game/jigsaw/PuzzlePart.hpp"

namespace game {

class PuzzleLevel : public Singleton<PuzzleLevel> {
    ENGINE_COMPONENT(PuzzleLevel)
  public:
    static inline const char* kNoFreePiece = "Not Flat UpRight part found! Plz add it to LB_list : ";
    static constexpr int kAnyShape = 9;

    std::vector<std::string> puzzlePartTemplates;  // template paths, each with a PuzzlePart
    engine::Vec2 defaultGridSize{3, 3};
    std::string puzzleShader;        // a piece at rest in the assembled picture
    std::string puzzleBlowUpShader;  // a piece while it is scattered
    std::map<std::pair<float, float>, std::vector<engine::Ref<PuzzlePart>>> leftBottPuzzleSorted;

    void AfterInitInstance() override;
    // Groups the templates by (left, bottom) once; later calls keep the groups.
    void SortTemplates();
    // A new piece fitting allowedSides, or nullptr (with an error) when the set has none.
    PuzzlePart* GetPuzzle(PuzzlePart::PuzzleSides allowedSides, int puzzleLevelID);
    // The template GetPuzzle would copy (the free case draws its start at random), or nullptr.
    PuzzlePart* ChooseTemplate(PuzzlePart::PuzzleSides allowedSides);
};

}  // namespace game
