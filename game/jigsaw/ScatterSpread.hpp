// Spreading scattered jigsaw pieces apart: squares of one size, pushed apart in pairs until no two share
// more than a given part of a square's area, each put back where it may lie after every push.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.hpp"

namespace game {

// The share of a square of side that two such squares centred at a and b have in common.
float SquareOverlapShare(engine::Vec2 a, engine::Vec2 b, float side);

// Moves centres apart (in place) until no pair's overlap share exceeds maxShare, or a bounded number of
// rounds has passed (a room too small for all of them leaves them as close as it allows). keep maps a
// centre to where it may lie. Uses no randomness.
void SpreadApart(std::vector<engine::Vec2>& centres, float side, float maxShare,
                 const std::function<engine::Vec2(engine::Vec2)>& keep);

}  // namespace game
