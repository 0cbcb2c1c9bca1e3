// The find-the-same screen of the main menu: a green table with two rows of four vehicle cards and a
// vehicle mascot beside it, in front of the menu's scenery.
#pragma once

#include "engine/scene/game_object.hpp"

namespace content {

inline constexpr const char* kFindSameCardTemplate = "FindTheSame/Card";

// The card template the table copies.
void RegisterFindSameTemplates();
// Puts the table, its rules and its touch tracker on the (already made) find-the-same screen.
void BuildFindSameTable(engine::GameObject& screen);

}  // namespace content
