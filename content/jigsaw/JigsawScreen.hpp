// The jigsaw screen of the main menu: the card in the middle, seen by a camera of its own from farther
// away (the jigsaw's world is laid out in big units), big arrow buttons either side, a play button below
// and the celebration bubbles.
#pragma once

#include "engine/scene/game_object.hpp"

namespace content {

inline constexpr float kJigsawCameraZ = -16;
// The layer of the jigsaw's world (no other object uses layers).
inline constexpr int kJigsawLayer = 8;

// Fills screen (a canvas of the main-menu level) with the jigsaw; the back button is left to the caller.
void BuildJigsawScreen(engine::GameObject* screen);

}  // namespace content
