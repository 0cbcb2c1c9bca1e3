// The record of one tracked finger, and the callback that receives it with the finger's position.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.hpp"

namespace game {

struct TouchData {
    bool isSwipeDown = false;
    engine::Vec2 firstSwipePos;    // start position / screen size
    engine::Vec2 currentSwipePos;  // latest position / screen size
    int32_t pointerID = 0;         // not filled
};

using TouchCallback = std::function<void(TouchData&, engine::Vec2)>;

}  // namespace game
