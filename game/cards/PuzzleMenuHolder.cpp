/*
 * Puts the jigsaw's pieces back home or destroys them, working from the list of pieces and home
 * positions.
 */
#include "game/cards/PuzzleMenuHolder.hpp"

#include "engine/scene/world.hpp"

namespace game {

void PuzzleMenuHolder::RebuildPuzzle() {
    for (auto& [piece, home] : puzzlePlacePos) {
        if (!piece) continue;
        piece->SetActive(true);
        piece->transform().SetLocalPosition(home);
    }
}

void PuzzleMenuHolder::DestroyGrid() {
    for (auto& [piece, home] : puzzlePlacePos)
        if (piece) engine::Destroy(piece.get());
    // Dropping the entries leaves RebuildPuzzle nothing to restore.
    puzzlePlacePos.clear();
}

}  // namespace game
