// The jigsaw's templates: a piece for every edge combination the board can ask for, the piece service,
// the card that falls apart, the burst of a piece turning over and the soap bubble.
#pragma once

#include <string>

namespace content {

inline constexpr const char* kJigsawCardTemplate = "Puzzle/Card";
inline constexpr const char* kUncoverBurstTemplate = "Puzzle/UncoverBurst";
inline constexpr const char* kJigsawBubbleTemplate = "Puzzle/Bubble";
inline constexpr const char* kPuzzleBuildedSound = "Sounds/FX/PuzzleBuilded";
inline constexpr const char* kPieceTurnSound = "Sounds/FX/PieceTurn";

// "Puzzle/Piece_<left>_<up>_<right>_<bottom>", each -1, 0 or 1.
std::string PieceTemplatePath(int left, int up, int right, int bottom);
void RegisterJigsawTemplates();

}  // namespace content
