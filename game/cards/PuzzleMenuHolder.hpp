// A vehicle card's jigsaw board. For now it holds only what the card asks of it: the board's animation
// player, the frame the pieces fly back into, the pieces with their home positions and four operations.
// Cutting the picture into pieces, scattering and gathering them come with the jigsaw itself.
#pragma once

#include <utility>
#include <vector>

#include "engine/anim/animation_player.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class PuzzleMenuHolder : public engine::Component {
    ENGINE_COMPONENT(PuzzleMenuHolder)
  public:
    // Plays "PuzzleCentered", "PuzzleBlowUp" and "PuzzleGroupUp" on the board's animated object.
    engine::Ref<engine::AnimationPlayer> myAnim;
    // The frame the pieces fly back into.
    engine::Ref<engine::GameObject> buildedPuzzleHolder;
    // Every piece with its home local position, in the order the pieces were made.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vec3>> puzzlePlacePos;

    // Every piece active and back at home.
    void RebuildPuzzle();
    // Destroys the pieces and forgets them.
    void DestroyGrid();
    // Gathers the scattered pieces (nothing to gather before the board scatters them).
    void GroupUpPuzzle() {}
    // Scatters the pieces over the screen (the board has no pieces of its own to scatter yet).
    void BlowUpPuzzle() {}
};

}  // namespace game
