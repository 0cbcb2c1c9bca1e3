// The game's state as the controller sets it and readers test it.
#pragma once

#include <cstdint>

namespace game {

enum class GameState : int32_t {
    NONE = 0,
    GAME_MAIN_MENU = 1,
    GAME_PAUSE = 2,
    GAME_PLAY = 3,
    GAME_OPTIONS = 4,
    GAME_LOSE = 5,
    GAME_WIN = 6,
};

}  // namespace game
