#include "game/core/GameTypes.hpp"
