// Identifiers of the overlay menus, and of the main menu's screens.
#pragma once

#include <cstdint>

namespace game {

enum class MenuListID : int32_t { MAIN = 0, GAME = 1, PAUSE = 2, LOSE = 3, WIN = 4, END = 5 };
const char* MenuListIDName(MenuListID id);

enum class MENUTYPE : int32_t { MAIN = 0, CARDS = 1, PUZZLE = 2 };

}  // namespace game
