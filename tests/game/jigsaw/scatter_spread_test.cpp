// Spreading scattered pieces apart: piles part until no two pieces share more than the allowed part of a
// piece, within the room they may lie in, the same way every time.
#include "game/jigsaw/ScatterSpread.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/jigsaw/PuzzlePart.hpp"

using engine::Vec2;
using game::PuzzlePart;
using game::SpreadApart;
using game::SquareOverlapShare;

namespace {

float WorstShare(const std::vector<Vec2>& c, float side) {
    float worst = 0;
    for (size_t i = 0; i < c.size(); ++i)
        for (size_t j = i + 1; j < c.size(); ++j)
            worst = std::max(worst, SquareOverlapShare(c[i], c[j], side));
    return worst;
}

TEST(ScatterSpread, OverlapIsTheSharedPartOfASquare) {
    EXPECT_FLOAT_EQ(SquareOverlapShare({0, 0}, {0, 0}, 2), 1);
    EXPECT_FLOAT_EQ(SquareOverlapShare({0, 0}, {1, 0}, 2), 0.5f);
    EXPECT_FLOAT_EQ(SquareOverlapShare({0, 0}, {1, 1}, 2), 0.25f);
    EXPECT_FLOAT_EQ(SquareOverlapShare({0, 0}, {3, 0}, 2), 0);
}

TEST(ScatterSpread, PilesPartWithinTheRoomAndKeepTheFreeCorner) {
    const float X = 15, Y = 7, side = 3.8f;
    auto keep = [&](Vec2 c) { return PuzzlePart::KeepOnScreen(c, X, Y); };
    struct Case {
        const char* name;
        std::vector<Vec2> centres;
    };
    const Case cases[] = {
        {"all on one spot", std::vector<Vec2>(9, Vec2{0, 0})},
        // What the radial scatter gives: pieces thrown out past the edges pile up on the clamp.
        {"piled at the edges",
         {{40, 0}, {40, 1}, {40, 40}, {0, 40}, {1, 40}, {-40, 40}, {-40, 0}, {-40, -40}, {0, -40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> centres = c.centres;
        const float s = side;
        SpreadApart(centres, s, 0.2f, keep);
        EXPECT_LE(WorstShare(centres, s), 0.2f + 1e-4f);
        for (Vec2 p : centres) {
            Vec2 kept = keep(p);
            EXPECT_NEAR(kept.x, p.x, 1e-4f) << "inside the room, out of the free corner";
            EXPECT_NEAR(kept.y, p.y, 1e-4f);
        }
        std::vector<Vec2> again = c.centres;
        SpreadApart(again, s, 0.2f, keep);
        for (size_t i = 0; i < again.size(); ++i) {
            EXPECT_EQ(again[i].x, centres[i].x) << "the same every time";
            EXPECT_EQ(again[i].y, centres[i].y);
        }
    }
    // Pieces that do not touch stay where they are.
    std::vector<Vec2> apart{{-10, 3}, {0, 0}, {10, -3}};
    SpreadApart(apart, side, 0.2f, keep);
    EXPECT_EQ(apart[1].x, 0);
    EXPECT_EQ(apart[2].x, 10);
}

}  // namespace
