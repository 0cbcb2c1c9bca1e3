// The game's pictures: every vehicle tessellates inside the common box and comes apart into parts that put it
// back together; the software drawing is exact (seams, coverage, repeatable); cards and curtain panels come
// out as the card tablet, the jigsaw and the curtain expect.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/art/ArtRaster.hpp"
#include "content/art/CardArt.hpp"
#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "engine/core/log.hpp"
#include "tests/support/captured_log.hpp"

namespace {

using engine::Art;
using engine::ArtShape;
using engine::Color;
using engine::Vec2;

class ArtTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override { engine::Log::SetQuiet(false); }
};

// Vertices relative to the pivot, against the box relative to the pivot.
void ExpectInsideBox(const Art& art) {
    Vec2 lo, sz;
    art.Box(lo, sz);
    Vec2 pivot{lo.x + art.pivot.x * sz.x, lo.y + art.pivot.y * sz.y};
    const auto& mesh = *art.mesh();
    ASSERT_TRUE(mesh.Valid());
    ASSERT_FALSE(mesh.triangles().empty());
    for (const auto& v : mesh.vertices()) {
        EXPECT_GE(v.x + pivot.x, lo.x - 1e-3f);
        EXPECT_LE(v.x + pivot.x, lo.x + sz.x + 1e-3f);
        EXPECT_GE(v.y + pivot.y, lo.y - 1e-3f);
        EXPECT_LE(v.y + pivot.y, lo.y + sz.y + 1e-3f);
    }
}

TEST_F(ArtTest, EveryVehicleFitsTheCommonBoxAndComesApartIntoParts) {
    std::set<std::string> names;
    for (int i = 0; i < content::kVehicleCount; ++i) {
        SCOPED_TRACE(content::VehicleName(i));
        names.insert(content::VehicleName(i));
        EXPECT_EQ(content::VehicleIndex(content::VehicleName(i)), i);
        auto art = content::VehicleArt(i);
        EXPECT_EQ(art, content::VehicleArt(std::string(content::VehicleName(i))));
        EXPECT_EQ(art->origin, Vec2(0, 0));
        EXPECT_EQ(art->size, Vec2(content::kVehicleWidth, content::kVehicleHeight));
        ExpectInsideBox(*art);

        const auto& parts = content::VehicleParts(i);
        ASSERT_FALSE(parts.empty());
        EXPECT_EQ(parts.front().name, "body");
        EXPECT_EQ(parts.front().art->size, art->size);
        if (std::string(content::VehicleName(i)) == "Helicopter") {
            EXPECT_NE(content::FindVehiclePart(i, "rotor"), nullptr);
            EXPECT_NE(content::FindVehiclePart(i, "tail_rotor"), nullptr);
        } else {
            EXPECT_NE(content::FindVehiclePart(i, "wheel_back"), nullptr);
            EXPECT_NE(content::FindVehiclePart(i, "wheel_front"), nullptr);
        }
        // The parts at their offsets make the whole picture, and every part stays in the box.
        const bool onTracks = std::string(content::VehicleName(i)) == "Excavator";
        size_t shapes = 0;
        for (const auto& p : parts) {
            SCOPED_TRACE(p.name);
            // Lamp glows show only in the characters' animations, not in the still picture.
            if (p.motion != content::PartMotion::Flash) shapes += p.art->shapes.size();
            EXPECT_EQ(p.offset, p.centre - content::kVehiclePivot);
            for (const auto& v : p.art->mesh()->vertices()) {
                float x = v.x + (p.name == "body" ? content::kVehiclePivot.x : p.centre.x);
                float y = v.y + (p.name == "body" ? content::kVehiclePivot.y : p.centre.y);
                EXPECT_TRUE(x >= -1e-3f && x <= content::kVehicleWidth + 1e-3f && y >= -1e-3f &&
                            y <= content::kVehicleHeight + 1e-3f)
                    << x << ", " << y;
            }
            if (p.name.rfind("wheel", 0) == 0 && !onTracks) {
                // Wheels stand on the ground line (tread blocks may sink a little into it).
                Vec2 lo, sz;
                p.art->Box(lo, sz);
                EXPECT_EQ(p.motion, content::PartMotion::Roll);
                EXPECT_GE(p.centre.y + lo.y, content::kVehicleGroundY - 8);
                EXPECT_LE(p.centre.y + lo.y, content::kVehicleGroundY + 0.5f);
            }
        }
        EXPECT_EQ(shapes, art->shapes.size());
    }
    EXPECT_EQ(names.size(), 16u);
}

TEST_F(ArtTest, UnknownVehiclesAndPartsGiveThePlaceholder) {
    for (int bad : {-1, 16, 1000}) {
        EXPECT_FALSE(content::VehicleArt(bad)->mesh()->triangles().empty());
        EXPECT_TRUE(content::VehicleParts(bad).empty());
        EXPECT_STREQ(content::VehicleName(bad), "");
    }
    EXPECT_EQ(content::VehicleIndex("Spaceship"), -1);
    EXPECT_FALSE(content::VehicleArt("Spaceship")->mesh()->triangles().empty());
    EXPECT_EQ(content::FindVehiclePart(0, "rotor"), nullptr);
    EXPECT_FALSE(content::VehiclePartArt(0, "rotor")->mesh()->triangles().empty());
    EXPECT_NE(content::VehiclePartArt(9, "rotor"), nullptr);
}

// One shape filling the whole box: two triangles sharing a diagonal.
Art Square(Color c) {
    Art a;
    a.Add(ArtShape::Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).Fill(c));
    return a;
}

TEST_F(ArtTest, RasterFillsSeamsOnceAndAntialiasesEdges) {
    // A see-through square: the diagonal seam must not be blended twice.
    auto tex = content::RenderArtToTexture(Square(Color(1, 0, 0, 0.5f)), 16, 16);
    ASSERT_EQ(tex->width(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Color c = tex->GetPixel(x, y);
            EXPECT_NEAR(c.a, 0.5f, 1.0f / 255) << x << "," << y;
            EXPECT_NEAR(c.r, 1.0f, 1.0f / 255);
        }
    // A half-plane edge through the middle of a pixel column gives it half coverage.
    Art half;
    half.Add(ArtShape::Polygon({{0, 0}, {5.5f, 0}, {5.5f, 10}, {0, 10}}).Fill(Color(0, 0, 1)));
    half.size = {10, 10};
    auto t2 = content::RenderArtToTexture(half, 10, 10, {4, Color::Clear()});
    EXPECT_NEAR(t2->GetPixel(2, 5).a, 1.0f, 1e-3f);
    EXPECT_NEAR(t2->GetPixel(5, 5).a, 0.5f, 0.01f);
    EXPECT_NEAR(t2->GetPixel(8, 5).a, 0.0f, 1e-3f);
    // Art keeps its proportions: a square in a wide texture leaves the sides to the background.
    auto t3 = content::RenderArtToTexture(Square(Color::White()), 20, 10, {2, Color::Black()});
    EXPECT_EQ(t3->GetPixel(1, 5), Color::Black());
    EXPECT_EQ(t3->GetPixel(10, 5), Color::White());
}

TEST_F(ArtTest, RasterIsRepeatableAndSurvivesBadSizes) {
    auto a = content::RenderArtToTexture(*content::VehicleArt(7), 80, 52);
    auto b = content::RenderArtToTexture(*content::VehicleArt(7), 80, 52);
    EXPECT_EQ(a->pixels(), b->pixels());
    // Drawn when first read, the same picture.
    auto later = content::RenderArtToTextureLazily(content::VehicleArt(7), 80, 52);
    EXPECT_FALSE(later->painted());
    EXPECT_EQ(later->pixels(), a->pixels());
    for (auto [w, h] : {std::pair{0, 10}, std::pair{-5, -5}, std::pair{10, 5000}}) {
        auto t = content::RenderArtToTexture(*content::VehicleArt(7), w, h);
        EXPECT_GE(t->width(), 1);
        EXPECT_LE(t->height(), 4096);
        auto lazy = content::RenderArtToTextureLazily(content::VehicleArt(7), w, h);
        EXPECT_EQ(lazy->width(), t->width());
        EXPECT_EQ(lazy->pixels(), t->pixels());
    }
    auto target = engine::Texture::CreateTarget(8, 8);
    content::DrawArtInto(*target, Square(Color::White()), {.w = 8, .h = 8});  // no pixels: nothing to do
}

TEST_F(ArtTest, CardTexturesHaveTheirSizeAndAPicture) {
    std::set<std::vector<uint8_t>> distinct;
    for (int i = 0; i < content::kVehicleCount; ++i) {
        SCOPED_TRACE(content::VehicleName(i));
        ExpectInsideBox(*content::CardArt(i));
        auto t = content::CardTexture(i, 64);
        ASSERT_EQ(t->width(), 64);
        ASSERT_EQ(t->height(), 64);
        EXPECT_EQ(t, content::CardTexture(i, 64));
        std::set<uint32_t> colours;
        for (int y = 0; y < 64; y += 3)
            for (int x = 0; x < 64; x += 3) {
                Color c = t->GetPixel(x, y);
                colours.insert(static_cast<uint32_t>(c.r * 255) << 16 |
                               static_cast<uint32_t>(c.g * 255) << 8 | static_cast<uint32_t>(c.b * 255));
            }
        EXPECT_GT(colours.size(), 12u);
        EXPECT_EQ(t->GetPixel(0, 0).a, 0.0f);    // rounded corner
        EXPECT_EQ(t->GetPixel(32, 32).a, 1.0f);  // the picture itself is opaque
        distinct.insert(t->pixels());
    }
    EXPECT_EQ(distinct.size(), 16u);
    EXPECT_EQ(content::CardTexture(3, 40)->width(), 40);
    EXPECT_FALSE(content::CardArt(99)->mesh()->triangles().empty());
}

// Card pictures are drawn when first shown or read, not when asked for; a size out of range gets the
// usual 256 with a warning.
TEST_F(ArtTest, CardPicturesAreDrawnAtTheirFirstUseAndBadSizesFallBack) {
    auto t = content::CardTexture(5, 48);
    EXPECT_FALSE(t->painted()) << "nothing drawn yet";
    EXPECT_EQ(t->GetPixel(24, 24).a, 1.0f);
    EXPECT_TRUE(t->painted());
    testing_support::CapturedLog log;
    auto bad = content::CardTexture(5, 0);
    EXPECT_EQ(bad->width(), 256);
    EXPECT_TRUE(log.Has("card art: picture size 0 out of range; using 256"));
}

TEST_F(ArtTest, CurtainPanelsCoverTheirHalfAndMirrorEachOther) {
    auto left = content::RenderArtToTexture(*content::CurtainPieceArt(content::CurtainSide::Left), 48, 54);
    auto right = content::RenderArtToTexture(*content::CurtainPieceArt(content::CurtainSide::Right), 48, 54);
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 48; ++x) {
            ASSERT_EQ(left->GetPixel(x, y).a, 1.0f) << x << "," << y;
            Color l = left->GetPixel(x, y), r = right->GetPixel(47 - x, y);
            EXPECT_NEAR(l.r, r.r, 2.0f / 255);
            EXPECT_NEAR(l.g, r.g, 2.0f / 255);
            EXPECT_NEAR(l.b, r.b, 2.0f / 255);
        }
    for (auto art : {content::SunArt(), content::CloudArt(), content::HillsArt(), content::LogoArt()})
        ExpectInsideBox(*art);
}

}  // namespace
