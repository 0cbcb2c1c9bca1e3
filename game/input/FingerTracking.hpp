// The finger rule the tap service and the touch trackers share: follow at most two fingers; a finger
// is taken when it goes down while at most one is followed, and let go when it lifts.
#pragma once

#include <functional>
#include <map>

#include "engine/input/input.hpp"
#include "game/input/TouchData.hpp"

namespace game {

struct FingerSteps {
    TouchCallback start;              // the new record (marked down, positions set) before it is stored
    TouchCallback hold;               // a copy of the stored record with the current position
    TouchCallback end;                // the record taken out, marked up
    std::function<bool()> keepGoing;  // false once a step switched the owner off
};

// One frame of this frame's touches against the followed fingers.
void TrackFingers(std::map<int, TouchData>& followed, const FingerSteps& steps);

}  // namespace game
