/*
 * Pins down which texts ParseFloat accepts and what it leaves behind when it refuses. Fixed tables
 * cover the accepted and the refused forms, and a long run of generated bit patterns goes through
 * std::to_chars and back, compared bit for bit.
 */
#include "engine/core/number_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {
namespace {

TEST(ParseFloat, ReadsTheWholeTextInFromCharsSyntax) {
    struct Case {
        const char* text;
        float value;
    };
    for (const Case& c : {Case{"0", 0.0f},
                          {"1", 1.0f},
                          {"-2.5", -2.5f},
                          {".5", 0.5f},
                          {"5.", 5.0f},
                          {"1e3", 1000.0f},
                          {"1E-2", 0.01f},
                          {"2.5e+1", 25.0f},
                          {"0.1", 0.1f},
                          {"3.4028235e38", 3.4028235e38f},
                          {"1e-40", 1e-40f},
                          {"007", 7.0f}}) {
        // A value no case expects, so a success that stored nothing would be noticed.
        float v = -99;
        EXPECT_TRUE(ParseFloat(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    float v = 0;
    ASSERT_TRUE(ParseFloat("-0", v));
    // -0 equals 0 in a comparison, so only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(v));
    ASSERT_TRUE(ParseFloat("-INF", v));
    EXPECT_EQ(v, -INFINITY);
    ASSERT_TRUE(ParseFloat("infinity", v));
    EXPECT_EQ(v, INFINITY);
    ASSERT_TRUE(ParseFloat("-nan", v));
    EXPECT_TRUE(std::isnan(v) && std::signbit(v));
    ASSERT_TRUE(ParseFloat("nan(0x1_a)", v));
    EXPECT_TRUE(std::isnan(v));
}

TEST(ParseFloat, RefusesOtherTextAndNumbersBeyondRangeLeavingTheValue) {
    // 1e-50 is refused because it is below the smallest subnormal float, while 1e-40 above is
    // subnormal and accepted.
    for (const char* text :
         {"",   "-",     ".",   "+1", " 1",   "1 ",       "1,5",  "0x10",  "1e",    "1e+",
          "e5", "1.2.3", "--1", "in", "nan(", "nan(a-b)", "1e39", "-1e39", "1e-50", "12abc"}) {
        float v = 42;
        EXPECT_FALSE(ParseFloat(text, v)) << '"' << text << '"';
        EXPECT_EQ(v, 42) << text;
    }
}

// Stored masked values are written with std::to_chars (shortest form) and read back bit for bit.
TEST(ParseFloat, ReadsBackEveryFloatThatToCharsWrites) {
    uint32_t bits = 0x2545F491u;
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        // Unsigned arithmetic wraps at 32 bits, giving a repeatable sequence of patterns with all
        // kinds of exponents.
        bits = bits * 1664525u + 1013904223u;
        const float f = std::bit_cast<float>(bits);
        // NaN payloads do not survive as text. About one pattern in 256 is a NaN, some 800 of the
        // 200000, so the final count stays well above 190000.
        if (std::isnan(f)) continue;
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, f);
        float back = 0;
        // std::to_chars writes no terminating zero, so the length has to come from r.ptr.
        ASSERT_TRUE(ParseFloat(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), back))
            << std::string(buf, r.ptr);
        ASSERT_EQ(std::bit_cast<uint32_t>(back), bits) << std::string(buf, r.ptr);
        ++checked;
    }
    EXPECT_GT(checked, 190000);
}

}  // namespace
}  // namespace engine
