// The engine's hand on the clocks: only the frame loop moves them, so the setters live here, out of the
// game's reach.
#pragma once

#include "engine/time/time.hpp"

namespace engine::detail {

struct TimeControl {
    static TimeState& State() { return Time::s_; }
    static void Reset() { Time::s_ = TimeState{}; }
};

}  // namespace engine::detail
