// The card tablet screen's content: the vehicle card template, and the tablet itself (the cards' plane deep
// behind the menu scenery, its touch tracker, the dimming veil and the picture book the cards fly out of).
#pragma once

#include "engine/scene/game_object.hpp"

namespace content {

// The template the tablet clones once per vehicle.
inline constexpr const char* kCardTemplate = "Cards/VehicleCard";
// World depth of the cards' plane (the camera stands at z = -10): deep enough that the wide layout's six
// cards (centres 39 units either side) and the four rows of the narrow one fit any screen from 5:4 on.
inline constexpr float kTabletDepth = 42;
// Side of the card's square picture in the card's own units; the tablet scales cards by 14.4 (narrow screens)
// or 17.7.
inline constexpr float kCardSide = 0.77f;

void RegisterCardTemplate();
// Builds the tablet under the card screen.
void BuildCardTablet(engine::GameObject* screen);

}  // namespace content
