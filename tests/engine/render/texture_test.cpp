#include "engine/render/texture.hpp"

#include <gtest/gtest.h>

using namespace engine;

// A lazily painted texture paints once, at the first look at its pixels, and that is no change of them.
TEST(Texture, LazyPixelsArePaintedOnceAtTheFirstLook) {
    int paints = 0;
    auto t = Texture::CreateLazy(
        4, 2,
        [&](Texture& self) {
            ++paints;
            self.SetPixel(1, 0, Color(1, 0, 0));
            self.Touch();
        },
        Color(0, 0, 1));
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(paints, 0) << "made, not painted";
    EXPECT_FALSE(t->painted());
    const uint64_t version = t->version();
    EXPECT_EQ(t->GetPixel(1, 0), Color(1, 0, 0));
    EXPECT_EQ(t->GetPixel(0, 1), Color(0, 0, 1)) << "the rest keeps the fill";
    EXPECT_EQ(t->pixels().size(), 4u * 2 * 4);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(t->version(), version) << "nobody saw other pixels: no re-upload";
    t->SetPixel(0, 0, Color(0, 1, 0));
    t->Touch();
    EXPECT_NE(t->version(), version);
    EXPECT_EQ(paints, 1);
}

// A pixel written outside the texture, or into a render target's (whose pixels are the renderer's), is a
// caller's slip: it stops with its place.
TEST(Texture, APixelWrittenOutsideOrIntoATargetStops) {
    GTEST_FLAG_SET(death_test_style, std::string(VROOM_RUNNER_EMULATOR).empty() ? "threadsafe" : "fast");
    auto t = Texture::Create(4, 2, Color::Clear());
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 2}})
        EXPECT_DEATH(t->SetPixel(x, y, Color::White()), "assertion failed: .* at engine/render/texture.cpp")
            << x << " " << y;
    auto target = Texture::CreateTarget(4, 2);
    EXPECT_DEATH(target->SetPixel(0, 0, Color::White()), "assertion failed: .* at engine/render/texture.cpp");
}

// Only pixels that can be painted again as they are may be let go; a later look paints them again.
TEST(Texture, DropsOnlyPixelsItCanPaintAgain) {
    struct Case {
        const char* name;
        bool lazy, changedSincePainted, drops;
    };
    const Case cases[] = {{"painted lazily", true, false, true},
                          {"changed after painting", true, true, false},
                          {"made with its pixels", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int paints = 0;
        auto t = c.lazy ? Texture::CreateLazy(3, 2,
                                              [&](Texture& self) {
                                                  ++paints;
                                                  self.SetPixel(2, 1, Color(1, 0, 0));
                                              })
                        : Texture::Create(3, 2, Color(0, 1, 0));
        const Color painted = t->GetPixel(2, 1);
        if (c.changedSincePainted) {
            t->SetPixel(0, 0, Color(0, 0, 1));
            t->Touch();
        }
        const uint64_t version = t->version();
        EXPECT_EQ(t->DropPixels(), c.drops);
        EXPECT_EQ(t->painted(), !c.drops);
        EXPECT_EQ(t->GetPixel(2, 1), painted) << "the same pixels at the next look";
        if (c.changedSincePainted) {
            EXPECT_EQ(t->GetPixel(0, 0), Color(0, 0, 1)) << "the change is kept";
        }
        EXPECT_EQ(t->version(), version) << "painting again is no change";
        if (c.lazy) {
            EXPECT_EQ(paints, c.drops ? 2 : 1);
        }
    }
}

// A texture made to paint through its rows can be painted straight into memory outside it: the same
// bytes as its own pixels, the padding between rows untouched, and no pixels of its own afterwards. Any
// other texture, or one holding its pixels, paints nothing there.
TEST(Texture, APaintableTexturePaintsIntoOutsideMemoryAsIntoItsOwn) {
    auto paint = [](Texture& self) {
        self.SetPixel(2, 0, Color(1, 0, 0));
        self.SetPixel(0, 1, Color(0, 1, 0, 0.5f));
        const Color under = self.GetPixel(1, 1);  // the fill, read back where it is painted
        self.SetPixel(1, 1, Color(under.r, 1, under.b, under.a));
        self.Row(0)[3] = 7;  // the first pixel's alpha, written through the row
        self.Touch();
    };
    const Color fill(0, 0, 1, 0.25f);
    const std::vector<uint8_t> own = Texture::CreateLazy(3, 2, paint, fill)->pixels();
    constexpr size_t kPitch = 3 * 4 + 5;
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        bool paints;
    };
    auto held = Texture::CreatePaintable(3, 2, paint, fill);
    held->pixels();
    const Case cases[] = {
        {"paintable", Texture::CreatePaintable(3, 2, paint, fill), true},
        {"lazy, painting its own pixels only", Texture::CreateLazy(3, 2, paint, fill), false},
        {"paintable, holding its pixels", held, false},
        {"made with its pixels", Texture::Create(3, 2, fill), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> outside(kPitch * 2, 0xee);
        const uint64_t version = c.texture->version();
        const bool heldBefore = c.texture->painted();
        EXPECT_EQ(c.texture->paintableInto(), c.paints);
        EXPECT_EQ(c.texture->PaintInto(outside.data(), kPitch), c.paints);
        EXPECT_EQ(c.texture->version(), version) << "painting is no change";
        EXPECT_EQ(c.texture->painted(), heldBefore) << "its own pixels neither made nor let go";
        for (size_t y = 0; y < 2; ++y) {
            const std::vector<uint8_t> row(outside.begin() + static_cast<long>(y * kPitch),
                                           outside.begin() + static_cast<long>(y * kPitch + 12));
            const std::vector<uint8_t> pad(outside.begin() + static_cast<long>(y * kPitch + 12),
                                           outside.begin() + static_cast<long>((y + 1) * kPitch));
            if (c.paints) {
                EXPECT_EQ(row, std::vector<uint8_t>(own.begin() + static_cast<long>(y * 12),
                                                    own.begin() + static_cast<long>((y + 1) * 12)))
                    << "row " << y;
            } else {
                EXPECT_EQ(row, std::vector<uint8_t>(12, 0xee)) << "row " << y;
            }
            EXPECT_EQ(pad, std::vector<uint8_t>(5, 0xee)) << "row " << y << "'s padding";
        }
    }
    auto painted = Texture::CreatePaintable(3, 2, paint, fill);
    std::vector<uint8_t> outside(kPitch * 2);
    ASSERT_TRUE(painted->PaintInto(outside.data(), kPitch));
    EXPECT_EQ(painted->pixels(), own) << "its own pixels, painted at the next look, are the same";
}
