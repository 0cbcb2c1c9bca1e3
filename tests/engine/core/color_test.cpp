#include <gtest/gtest.h>

#include "engine/core/math.hpp"
#include "tests/support/captured_log.hpp"

using namespace engine;

// A colour written as "#rrggbb" or "#rrggbbaa" reads as itself; anything else shows as magenta, with an
// error line naming the place, so that a mistyped colour in content is seen.
TEST(ColorFromHex, ReadsItsTwoFormsAndShowsAnythingElseAsMagenta) {
    testing_support::CapturedLog log;
    EXPECT_EQ(Color::FromHex("#ff8000"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(Color::FromHex("#00000080"), Color(0, 0, 0, 128 / 255.0f));
    EXPECT_FALSE(log.Has("check failed"));
    for (const char* bad : {"ff8000", "#fff", "#ff80001", "#gg8000", ""}) {
        log.Clear();
        EXPECT_EQ(Color::FromHex(bad), Color(1, 0, 1, 1)) << bad;
        EXPECT_TRUE(log.Has("check failed: ")) << bad;
        EXPECT_TRUE(log.Has("at engine/core/math.cpp")) << bad;
    }
    log.Clear();
    EXPECT_EQ(Color::FromHex(nullptr), Color(1, 0, 1, 1));
    EXPECT_TRUE(log.Has("check failed: "));
}
