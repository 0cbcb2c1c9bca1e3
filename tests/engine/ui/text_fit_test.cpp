// Fitting texts into boxes: the largest size that fits, breaks only between words, the floor, shrinking.
#include <gtest/gtest.h>

#include "engine/ui/text_fit.hpp"

using namespace engine;

namespace {

// A font of fixed advance: every character (not byte) is half the pixel size wide; a line is the pixel
// size high and lines are 1.25 of it apart.
class FixedMeasure : public TextMeasure {
  public:
    float Width(std::string_view line, int px) const override {
        size_t n = 0;
        for (char c : line) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return static_cast<float>(n) * static_cast<float>(px) * 0.5f;
    }
    float Height(int px) const override { return static_cast<float>(px); }
    float LineSkip(int px) const override { return static_cast<float>(px) * 1.25f; }
};

const FixedMeasure kMeasure;

using Lines = std::vector<std::string>;

}  // namespace

TEST(TextFit, BreaksOnlyBetweenWordsAndAtLineBreaks) {
    struct Case {
        const char* text;
        float width;  // at 20 px a character is 10 wide
        Lines lines;
    } cases[] = {
        {"ROAD ROLLER", 200, {"ROAD ROLLER"}},
        {"ROAD ROLLER", 100, {"ROAD", "ROLLER"}},
        {"CONCRETE MIXER TRUCK", 100, {"CONCRETE", "MIXER", "TRUCK"}},
        {"A B C D", 30, {"A B", "C D"}},
        // A word wider than the box stands alone, whole.
        {"КОНФИДЕНЦИАЛЬНОСТИ ПОЛИТИКА", 100, {"КОНФИДЕНЦИАЛЬНОСТИ", "ПОЛИТИКА"}},
        {"TWO\nLINES", 1000, {"TWO", "LINES"}},
        {"  SPACED   OUT  ", 1000, {"SPACED OUT"}},
        {"", 100, {""}},
        {"NO WRAP HERE", 0, {"NO WRAP HERE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BreakLines(c.text, c.width, 20, kMeasure), c.lines);
    }
}

TEST(TextFit, TakesTheLargestSizeThatFitsDownToTheFloor) {
    struct Case {
        const char* text;
        Vec2 box;
        bool wrap;
        int size;
        Lines lines;
    } cases[] = {
        // Fits at its own size.
        {"TAXI", {400, 100}, true, 80, {"TAXI"}},
        // One line shrinks until it fits the width, when wrapping is off or the height allows no second line.
        {"CONCRETE MIXER", {420, 200}, false, 60, {"CONCRETE MIXER"}},
        {"CONCRETE MIXER", {420, 70}, true, 60, {"CONCRETE MIXER"}},
        // Two lines at a larger size beat one line at a smaller one when the height allows.
        {"CONCRETE MIXER", {420, 200}, true, 80, {"CONCRETE", "MIXER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.box.x << "x" << c.box.y);
        TextFit f =
            FitText(c.text, {.box = c.box, .pixelSize = 80, .minPixelSize = 10, .wrap = c.wrap}, kMeasure);
        EXPECT_TRUE(f.fits);
        EXPECT_EQ(f.scale, 1);
        EXPECT_EQ(f.pixelSize, c.size);
        EXPECT_EQ(f.lines, c.lines);
        EXPECT_LE(f.size.x, c.box.x);
        EXPECT_LE(f.size.y, c.box.y);
        // The next size up would not fit.
        if (c.size < 80) {
            TextFit up = FitText(
                c.text, {.box = c.box, .pixelSize = c.size + 1, .minPixelSize = c.size + 1, .wrap = c.wrap},
                kMeasure);
            EXPECT_FALSE(up.fits);
        }
    }
}

TEST(TextFit, BelowTheFloorTheBlockIsShrunkIntoTheBoxNotCut) {
    // 18 characters at the floor of 20 px are 180 wide: drawn at 100/180 of that size.
    TextFit f =
        FitText("КОНФИДЕНЦИАЛЬНОСТИ", {.box = {100, 100}, .pixelSize = 40, .minPixelSize = 20}, kMeasure);
    EXPECT_FALSE(f.fits);
    EXPECT_EQ(f.pixelSize, 20);
    EXPECT_EQ(f.lines, Lines{"КОНФИДЕНЦИАЛЬНОСТИ"});
    EXPECT_NEAR(f.scale, 100.0f / 180.0f, 1e-4);
    EXPECT_LE(f.size.x * f.scale, 100.01f);
    // Too many lines for the height: shrunk by the height.
    TextFit tall = FitText("A\nB\nC\nD", {.box = {100, 30}, .pixelSize = 20, .minPixelSize = 20}, kMeasure);
    EXPECT_FALSE(tall.fits);
    EXPECT_NEAR(tall.size.y * tall.scale, 30, 1e-3);
}

TEST(TextFit, LineSpacingSetsTheDistanceOfLines) {
    for (float spacing : {0.8f, 1.0f, 1.5f}) {
        SCOPED_TRACE(spacing);
        Vec2 block = BlockSize({"AB", "CD", "EF"}, 20, spacing, kMeasure);
        EXPECT_FLOAT_EQ(block.x, 20);
        EXPECT_FLOAT_EQ(block.y, 20 + 2 * 25 * spacing);
    }
    // Closer lines let a larger size fit the same box.
    TextFit loose =
        FitText("ROAD ROLLER", {.box = {130, 100}, .pixelSize = 60, .lineSpacing = 1.5f}, kMeasure);
    TextFit tight =
        FitText("ROAD ROLLER", {.box = {130, 100}, .pixelSize = 60, .lineSpacing = 0.8f}, kMeasure);
    EXPECT_GT(tight.pixelSize, loose.pixelSize);
}

TEST(TextFit, DegenerateRequestsGiveASafeLayout) {
    // An empty box, a floor above the size, a zero size: no crash, nothing drawn larger than the box.
    TextFit empty = FitText("TAXI", {.box = {0, 0}, .pixelSize = 30, .minPixelSize = 10}, kMeasure);
    EXPECT_FALSE(empty.fits);
    EXPECT_EQ(empty.scale, 0);
    TextFit floorAbove =
        FitText("TAXI", {.box = {1000, 1000}, .pixelSize = 30, .minPixelSize = 90}, kMeasure);
    EXPECT_EQ(floorAbove.pixelSize, 30);
    TextFit zero = FitText("TAXI", {.box = {1000, 1000}, .pixelSize = 0, .minPixelSize = 0}, kMeasure);
    EXPECT_GE(zero.pixelSize, 1);
    TextFit none = FitText("", {.box = {10, 10}, .pixelSize = 30}, kMeasure);
    EXPECT_TRUE(none.fits);
}
