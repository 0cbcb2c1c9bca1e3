#include "game/jigsaw/ScatterSpread.hpp"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

namespace {

constexpr int kMaxRounds = 200;

// The push that brings a pair's share down to maxShare along one axis, given the other axis' gap.
float NeededGap(float side, float otherGap, float maxShare) {
    const float across = side - std::min(otherGap, side);
    if (across <= 0) return 0;
    return side - maxShare * side * side / across;
}

// Pushes a pair apart along one axis (x, or y when alongY), each by half the need; a piece that keep holds
// back leaves the rest to the other.
void Push(Vec2& a, Vec2& b, float side, float maxShare, bool alongY, float sign,
          const std::function<Vec2(Vec2)>& keep) {
    const float gap = alongY ? std::fabs(b.y - a.y) : std::fabs(b.x - a.x);
    const float other = alongY ? std::fabs(b.x - a.x) : std::fabs(b.y - a.y);
    const float need = NeededGap(side, other, maxShare) - gap + side * 0.01f;
    if (need <= 0) return;
    float& ac = alongY ? a.y : a.x;
    float& bc = alongY ? b.y : b.x;
    const float a0 = ac, b0 = bc;
    ac -= sign * need / 2;
    a = keep(a);
    bc += sign * (need - sign * (a0 - ac));
    b = keep(b);
    // What b could not take, a takes.
    const float left = need - sign * (a0 - ac) - sign * (bc - b0);
    if (left > 0) {
        ac -= sign * left;
        a = keep(a);
    }
}

// Parts a pair along the axis that needs the smaller move, else along the other; true when it had to.
bool Separate(Vec2& a, Vec2& b, float side, float maxShare, size_t i, size_t j,
              const std::function<Vec2(Vec2)>& keep) {
    if (SquareOverlapShare(a, b, side) <= maxShare) return false;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float needX = NeededGap(side, std::fabs(dy), maxShare) - std::fabs(dx);
    const float needY = NeededGap(side, std::fabs(dx), maxShare) - std::fabs(dy);
    // Coinciding centres part by their order, so that the result does not depend on rounding.
    const float sx = dx > 0 || (dx == 0 && (i + j) % 2 == 0) ? 1.0f : -1.0f;
    const float sy = dy > 0 || (dy == 0 && i % 2 == 0) ? 1.0f : -1.0f;
    const bool alongY = needY < needX || (needX == needY && (i + j) % 2 == 1);
    Push(a, b, side, maxShare, alongY, alongY ? sy : sx, keep);
    if (SquareOverlapShare(a, b, side) > maxShare)
        Push(a, b, side, maxShare, !alongY, alongY ? sx : sy, keep);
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
                moved |= Separate(centres[i], centres[j], side, maxShare, i, j, keep);
        if (!moved) return;
    }
}

}  // namespace game
