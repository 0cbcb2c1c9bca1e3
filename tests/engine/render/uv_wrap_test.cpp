/*
 * Runs triangles whose texture coordinates leave 0..1 through SplitForRepeat, which rewrites the
 * vertex and index lists in place, then checks that area and mapping survive the cutting and that
 * an oversized repeat is clamped instead.
 */
#include "engine/render/detail/uv_wrap.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Sums half the absolute cross product of the triangles, so winding does not matter; a gap makes
// the total too small and an overlap makes it too large.
float Area(const std::vector<ScreenVertex>& v, const std::vector<int>& idx) {
    float a = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const ScreenVertex &p = v[idx[i]], &q = v[idx[i + 1]], &r = v[idx[i + 2]];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
    }
    return a;
}

}  // namespace

TEST(UvWrap, SplitsRepeatedQuadsIntoCellsWithinZeroToOne) {
    struct Case {
        const char* name;
        float u0, u1, v0, v1;
        int pieces;  // cells the 100 x 100 quad covers
    };
    const Case cases[] = {{"inside one cell", 0, 1, 0, 1, 1},
                          {"repeated three times across", 0, 3, 0, 1, 3},
                          {"two by two", 0, 2, 0, 2, 4},
                          {"scrolled by half", 0.5f, 1.5f, 0, 1, 2},
                          {"negative offset", -1.25f, -0.25f, 0, 1, 2},
                          {"one cell away", 4, 5, 2, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScreenVertex> v = {{0, 0, Color::White(), c.u0, c.v0},
                                       {100, 0, Color::White(), c.u1, c.v0},
                                       {100, 100, Color::White(), c.u1, c.v1},
                                       {0, 100, Color::White(), c.u0, c.v1}};
        std::vector<int> idx = {0, 1, 2, 0, 2, 3};
        SplitForRepeat(v, idx);
        EXPECT_NEAR(Area(v, idx), 10000, 0.1);
        for (const ScreenVertex& p : v) {
            EXPECT_GE(p.u, 0);
            EXPECT_LE(p.u, 1);
            EXPECT_GE(p.v, 0);
            EXPECT_LE(p.v, 1);
        }
        // Texture coordinates still follow position: u - u0 grows by (u1 - u0) over the width, modulo 1.
        for (const ScreenVertex& p : v) {
            float want = c.u0 + (c.u1 - c.u0) * p.x / 100;
            float diff = std::fabs(p.u - (want - std::floor(want)));
            // On a cell border a vertex may carry 1 where the wrapped value is 0, as at x = 100
            // with u1 = 3, so a difference of 1 passes too.
            EXPECT_TRUE(diff < 1e-3f || std::fabs(diff - 1) < 1e-3f) << p.x << " " << p.u;
        }
        // A lower bound that leaves open how the cells are cut: two by two needs at least 4 * 2 -
        // 2 = 6 triangles.
        EXPECT_GE(idx.size() / 3, static_cast<size_t>(c.pieces * 2 - 2));
    }
}

TEST(UvWrap, TooManyCellsFallsBackToClamping) {
    std::vector<ScreenVertex> v = {
        {0, 0, Color::White(), 0, 0}, {10, 0, Color::White(), 1e6f, 0}, {0, 10, Color::White(), 0, 1}};
    std::vector<int> idx = {0, 1, 2};
    SplitForRepeat(v, idx, 64);
    ASSERT_EQ(idx.size(), 3u);
    // u spans a million cells against a limit of 64, so the triangle stays whole and its u is
    // clamped to 1.
    EXPECT_EQ(v[1].u, 1);
}
