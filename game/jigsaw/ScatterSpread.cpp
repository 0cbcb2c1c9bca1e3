#include "game/jigsaw/ScatterSpread.hpp"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

namespace {

constexpr int kMaxRounds = 64;

// The push that brings a pair's share down to maxShare along one axis, given the other axis' gap.
float NeededGap(float side, float otherGap, float maxShare) {
    const float across = side - std::min(otherGap, side);
    if (across <= 0) return 0;
    return side - maxShare * side * side / across;
}

// Pushes a pair apart along the axis that needs the smaller move; true when it had to.
bool Separate(Vec2& a, Vec2& b, float side, float maxShare, size_t i, size_t j) {
    if (SquareOverlapShare(a, b, side) <= maxShare) return false;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float needX = NeededGap(side, std::fabs(dy), maxShare) - std::fabs(dx);
    const float needY = NeededGap(side, std::fabs(dx), maxShare) - std::fabs(dy);
    // Coinciding centres part by their order, so that the result does not depend on rounding.
    const float sx = dx > 0 || (dx == 0 && i < j) ? 1.0f : -1.0f;
    const float sy = dy > 0 || (dy == 0 && i < j) ? 1.0f : -1.0f;
    const float extra = side * 0.01f;
    if (needX <= needY) {
        const float push = (needX + extra) / 2;
        a.x -= sx * push;
        b.x += sx * push;
    } else {
        const float push = (needY + extra) / 2;
        a.y -= sy * push;
        b.y += sy * push;
    }
    return true;
}

}  // namespace

float SquareOverlapShare(Vec2 a, Vec2 b, float side) {
    if (side <= 0) return 0;
    const float ox = std::max(0.0f, side - std::fabs(a.x - b.x));
    const float oy = std::max(0.0f, side - std::fabs(a.y - b.y));
    return ox * oy / (side * side);
}

void SpreadApart(std::vector<Vec2>& centres, float side, float maxShare,
                 const std::function<Vec2(Vec2)>& keep) {
    for (Vec2& c : centres) c = keep(c);
    for (int round = 0; round < kMaxRounds; ++round) {
        bool moved = false;
        for (size_t i = 0; i < centres.size(); ++i)
            for (size_t j = i + 1; j < centres.size(); ++j)
                if (Separate(centres[i], centres[j], side, maxShare, i, j)) {
                    centres[i] = keep(centres[i]);
                    centres[j] = keep(centres[j]);
                    moved = true;
                }
        if (!moved) return;
    }
}

}  // namespace game
