// The showcase through the real runner: a 1280 x 720 picture, and a dump whose interface objects carry
// their rectangles and whose texts carry what they show.
#include <gtest/gtest.h>

#include "tests/support/scenario_runs.hpp"

using namespace testing_support;

namespace {

// Reads four bytes, most significant first, so the string must reach at least to at + 3. Each goes
// through uint8_t because a plain char may be signed, and a byte of 0x80 or more would then fill
// the upper bits. Bytes 00 00 05 00 give 5 * 256 = 1280.
uint32_t BigEndian(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
           uint32_t(uint8_t(s[at + 2])) << 8 | uint8_t(s[at + 3]);
}

}  // namespace

TEST(ShowcaseScenario, ScreenshotAndDumpOfFrameFour) {
    auto dir = ScratchDir("showcase");
    RunOutput run = RunScenario(dir, {.frames = 5, .dumps = {4}, .shots = {4}, .scene = "Showcase"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;

    std::string bytes = ReadText(ShotPath(dir, 4));
    // Byte 23 is the last one read below. A PNG starts with an 8-byte signature and a 4-byte
    // length, so the chunk type is at 12, the width at 16 and the height at 20.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian(bytes, 16), 1280u);
    EXPECT_EQ(BigEndian(bytes, 20), 720u);
    EXPECT_GT(bytes.size(), 20000u);  // a picture, not an empty screen

    nlohmann::json d = run.Dump(4);
    EXPECT_EQ(d["frame"], 4);
    EXPECT_EQ(d["screen"], nlohmann::json({1280, 720}));
    // The checks in the loop run only for objects that exist; these flags make a missing one fail.
    bool title = false, button = false, sign = false;
    for (auto& o : d["objects"]) {
        if (o["path"] == "Canvas/Title") {
            EXPECT_EQ(o["text"], "Vroom! Машина! Żółw");
            ASSERT_TRUE(o.contains("rect"));
            title = true;
        }
        if (o["path"] == "Canvas/PlayButton") {
            auto rect = o["rect"];
            ASSERT_EQ(rect.size(), 4u);
            // The rectangle is left, bottom, right, top in pixels, with y counted upwards: a top
            // edge below 360 is the lower half.
            EXPECT_LT(rect[0].get<double>(), rect[2].get<double>());
            EXPECT_GT(rect[0].get<double>(), 640);  // lower right
            EXPECT_LT(rect[3].get<double>(), 360);
            EXPECT_NEAR(o["screen"][0].get<double>(), (rect[0].get<double>() + rect[2].get<double>()) / 2,
                        0.01);
            button = true;
        }
        if (o["path"] == "Sign") {
            EXPECT_EQ(o["text"], "Vroom!");
            EXPECT_FALSE(o.contains("rect"));
            EXPECT_TRUE(o["screen"].is_array());  // placed through the main camera
            sign = true;
        }
    }
    EXPECT_TRUE(title && button && sign);
}

TEST(ShowcaseScenario, ATapOnThePlayButtonCounts) {
    // The tap lands at about (1152, 122) pixels, in frame 6 of 20.
    auto dir = ScratchDir("showcase-tap");
    // The play button, lower right.
    RunResult r =
        RunScenario(dir, {.script = "at 0.1 tap 0.9 0.17\n", .frames = 20, .scene = "Showcase"}).result;
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    int taps = 0;
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        if (e["ev"] == "log" && e["msg"] == "showcase: tap 6") ++taps;
    // Exactly one, so a button that counted both the press and the lift would fail.
    EXPECT_EQ(taps, 1);
}
