// The interface service's overlay menus (the main-menu overlay MAIN and the in-game overlay GAME) and
// the player record's template with the three back-arrow pictures.
#pragma once

#include "engine/scene/game_object.hpp"

namespace content {

inline constexpr const char* kPlayerInfoTemplate = "Singleton/PlayerInfo";

void RegisterMenuTemplates();
// Adds the overlays as children of the interface service's object.
void BuildMenuOverlays(engine::GameObject& gui);

}  // namespace content
