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
