/*
 * Checks vector pictures from reading to pixels. JSON is read into an Art of shapes, or shapes are
 * added in code; their contours become a triangle mesh, and a texture can be painted from the art.
 * Several tests judge the mesh by its total area, so the way a shape is cut into triangles does
 * not matter. A malformed document gives a reason and no picture, while a bad shape costs only
 * itself and leaves a warning.
 */
#include "engine/art/art.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/art/art_raster.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"

using namespace engine;

namespace {

// The readers' results as the picture (none on failure) and the reason in `error`.
std::shared_ptr<Art> Unwrap(Result<std::shared_ptr<Art>> read, std::string& error) {
    // Cleared on success as well, so a string used for several reads does not keep an old reason.
    error = read.ok() ? std::string() : read.error();
    return read.value_or(nullptr);
}
std::shared_ptr<Art> ParseArt(const std::string& json, std::string& error,
                              std::vector<std::string>* warnings = nullptr) {
    return Unwrap(Art::Parse(json, warnings), error);
}
std::shared_ptr<Art> ArtFromJson(const nlohmann::json& j, std::string& error) {
    return Unwrap(Art::FromJson(j), error);
}

// Adds up the triangles' areas, each half the size of its cross product. The absolute value makes
// the winding irrelevant and lets overlaps add instead of cancel, so a region covered twice counts
// twice.
float MeshArea(const Mesh& m) {
    float a = 0;
    // Written as i + 2 < size because the size is unsigned: size - 2 would wrap to a huge number
    // for an empty mesh.
    for (size_t i = 0; i + 2 < m.triangles().size(); i += 3) {
        Vec3 p = m.vertices()[m.triangles()[i]], q = m.vertices()[m.triangles()[i + 1]],
             r = m.vertices()[m.triangles()[i + 2]];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
    }
    return a;
}

}  // namespace

TEST(Art, MalformedTextGivesAReasonNotACrash) {
    struct Case {
        const char* name;
        const char* json;
        const char* reason;  // part of the message
    };
    // 42 is valid JSON, so it fails on the missing shapes and not on syntax. 1e400 is too large
    // for a double, which the JSON library refuses while parsing, hence the same reason as for
    // broken text.
    const Case cases[] = {{"not JSON", "{\"shapes\": [", "not JSON"},
                          {"no shapes", "{\"size\": [1, 2]}", "\"shapes\""},
                          {"shapes not an array", "{\"shapes\": 3}", "\"shapes\""},
                          {"bad size", "{\"size\": [1], \"shapes\": []}", "\"size\""},
                          {"a bare number", "42", "\"shapes\""},
                          {"a number out of range", R"({"shapes": [], "x": 1e400})", "not JSON"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(ParseArt(c.json, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(Art, BadShapesAreSkippedWithAWarning) {
    struct Case {
        const char* name;
        const char* shape;
        const char* reason;
    };
    const Case cases[] = {
        {"unknown type", R"({"type": "star"})", "unknown type"},
        {"no type", R"({"r": 3})", "no \"type\""},
        {"type of the wrong kind", R"({"type": 5})", "wrong type"},
        {"closed of the wrong kind",
         R"({"type": "polygon", "points": [[0, 0], [1, 0], [1, 1]], "closed": 2})", "wrong type"},
        {"circle without radius", R"({"type": "circle", "cx": 0, "cy": 0})", "circle needs"},
        {"bad colour", R"({"type": "circle", "cx": 0, "cy": 0, "r": 5, "fill": "red"})", "fill must"},
        {"too few points", R"({"type": "polygon", "points": [[0, 0], [1, 1]]})", "three"},
        {"bad path command", R"({"type": "path", "d": "M 0 0 X 3 3"})", "unknown path command"},
        {"path missing numbers", R"({"type": "path", "d": "M 0 0 Q 1 1"})", "needs 4 numbers"},
        {"negative outline",
         R"({"type": "rect", "x": 0, "y": 0, "w": 1, "h": 1, "stroke": "#000000", "width": -1})", "width"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good circle goes first, so the bad shape has index 1, counted from 0, in the warning,
        // and the one shape left is the circle.
        std::string json =
            std::string(R"({"shapes": [{"type": "circle", "cx": 0, "cy": 0, "r": 10}, )") + c.shape + "]}";
        std::string error;
        std::vector<std::string> warnings;
        auto art = ParseArt(json, error, &warnings);
        ASSERT_NE(art, nullptr) << error;
        EXPECT_EQ(art->shapes.size(), 1u);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("shape 1"), std::string::npos);
        EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];
    }
}

TEST(Art, MissingFileGivesThePlaceholder) {
    Engine e;
    Log::SetQuiet(true);
    auto art = Art::Load("/nonexistent/art.json");
    // Back on before the ASSERT, which leaves the test when it fails and would keep the log quiet
    // for the tests after it.
    Log::SetQuiet(false);
    ASSERT_NE(art, nullptr);
    EXPECT_FALSE(art->mesh()->triangles().empty());
}

TEST(Art, FillsCoverTheirAreaOnce) {
    struct Case {
        const char* name;
        ArtShape shape;
        float area;
    };
    // An L shape (concave), both windings; a rounded square; a circle.
    std::vector<Vec2> ell = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    std::vector<Vec2> reversed(ell.rbegin(), ell.rend());
    const float r = 5;
    // The L is 20·10 + 10·10 = 300. A rounded corner loses a square less a quarter circle, so all
    // four lose (4 - π)·r²: with r = 5 about 21.5 of 800. A fill that covered a part twice would
    // come out too large.
    const Case cases[] = {{"concave polygon", ArtShape::Polygon(ell).Fill(Color::White()), 300},
                          {"clockwise polygon", ArtShape::Polygon(reversed).Fill(Color::White()), 300},
                          {"rounded rect", ArtShape::RoundedRect(0, 0, 40, 20, r).Fill(Color::White()),
                           800 - (4 - kPi) * r * r},
                          {"circle", ArtShape::Circle({3, 4}, 50).Fill(Color::White()), kPi * 2500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Art art;
        art.Add(c.shape);
        EXPECT_NEAR(MeshArea(*art.mesh()), c.area, c.area * 0.01f);
    }
}

TEST(Art, PathsFollowTheirCurvesAndOutlinesHaveWidth) {
    std::string error;
    auto art = ParseArt(R"({"shapes": [
        {"type": "path", "d": "M 0 0 L 100 0 Q 100 100 0 100 Z", "fill": "#ff0000"},
        {"type": "path", "d": "M 0 200 C 30 260 70 260 100 200", "stroke": "#0000ff", "width": 10}]})",
                        error);
    ASSERT_NE(art, nullptr) << error;
    ASSERT_EQ(art->shapes.size(), 2u);
    // The quadratic bulges out to x = 75 at its middle (t = 0.5).
    float maxX = 0;
    for (Vec2 p : art->shapes[0].contours[0].points) maxX = std::max(maxX, p.x);
    // 100 is where the curve starts, not its middle: x runs as 100(1 - t²), from 100 through 75 at
    // t = 0.5 down to 0. The check shows that no point goes beyond the start.
    EXPECT_NEAR(maxX, 100, 0.01);
    Vec2 lo, size;
    art->Box(lo, size);
    EXPECT_NEAR(lo.y, 0, 1e-3);
    // The cubic peaks at y = 245 (t = 0.5), plus half the outline.
    EXPECT_NEAR(lo.y + size.y, 245 + 5, 0.5);
    Art outline;
    outline.Add(art->shapes[1]);
    EXPECT_GT(MeshArea(*outline.mesh()), 10 * 100);  // longer than its 100-unit chord, 10 wide
}

TEST(Art, HugeCoordinatesKeepTheirOutlinesBounded) {
    std::string error;
    // 3e38 is close to the largest float, about 3.4e38, so simple sums and differences of these
    // coordinates overflow. Splitting curves by length alone would ask for a huge number of
    // points; the limit of 200 for each contour must hold whatever the size.
    auto art = ParseArt(R"({"shapes": [
        {"type": "path", "d": "C3 0 2 7 66666666660 0"},
        {"type": "path", "d": "M 0 0 Q 3e38 3e38 -3e38 3e38 Z"},
        {"type": "circle", "cx": 0, "cy": 0, "r": 1e30},
        {"type": "rect", "x": 0, "y": 0, "w": 3e38, "h": 3e38, "r": 1e38},
        {"type": "rect", "x": 0, "y": 0, "w": 10, "h": 10, "stroke": "#000000", "width": 3e38}]})",
                        error);
    ASSERT_NE(art, nullptr) << error;
    ASSERT_EQ(art->shapes.size(), 5u);
    for (const ArtShape& shape : art->shapes)
        for (const ArtContour& c : shape.contours) EXPECT_LE(c.points.size(), 200u);
    EXPECT_FALSE(art->mesh()->triangles().empty());
}

TEST(Art, OverlappingShapesAllDraw) {
    // Shapes that overlap (a cloud of circles) each keep their whole area.
    Art art;
    art.Add(ArtShape::Circle({0, 0}, 60).Fill(Color::White()));
    art.Add(ArtShape::Circle({70, 20}, 75).Fill(Color::White()));
    art.Add(ArtShape::RoundedRect(-40, -55, 230, 70, 35).Fill(Color::White()));
    Vec2 lo, size;
    art.Box(lo, size);
    // The largest y comes from the second circle, 20 + 75 = 95; the first reaches 60 and the
    // rectangle 15.
    EXPECT_NEAR(lo.y + size.y, 95, 0.5);
    // The sum of the three areas, about 44030, and not the area of their union; 400 is a little
    // under 1 % of it.
    EXPECT_NEAR(MeshArea(*art.mesh()), kPi * 3600 + kPi * 5625 + (230 * 70 - (4 - kPi) * 35 * 35), 400);
}

TEST(Art, WrittenAsJsonItReadsBackAsTheSamePicture) {
    Art art;
    art.origin = {-10, -20};
    art.size = {300, 200};
    art.pivot = {0.25f, 0.75f};
    art.Add(
        ArtShape::RoundedRect(0, 0, 120, 60, 12).Fill(Color::FromHex("#ff4d5a")).Stroke(Color::Black(), 6));
    art.Add(ArtShape::Circle({200, 50}, 33.333f).Fill(Color(0, 0, 1, 0.5f)));
    ArtPath open;
    open.MoveTo({0, 150}).QuadTo({50, 190}, {100, 150});
    art.Add(ArtShape::Path(open).Stroke(Color::FromHex("#3a86ff"), 8));  // an outline only, left open
    // Two MoveTo calls make two closed contours in one shape, and the reader must keep them
    // together rather than split them into two shapes.
    ArtPath two;
    two.MoveTo({150, 100}).LineTo({180, 100}).LineTo({165, 130}).Close();
    two.MoveTo({200, 100}).LineTo({230, 100}).LineTo({215, 130}).Close();
    art.Add(ArtShape::Path(two).Fill(Color::White()));

    std::string error;
    auto back = ArtFromJson(art.ToJson(), error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->origin, art.origin);
    EXPECT_EQ(back->size, art.size);
    EXPECT_EQ(back->pivot, art.pivot);
    ASSERT_EQ(back->shapes.size(), art.shapes.size());
    for (size_t i = 0; i < art.shapes.size(); ++i) {
        SCOPED_TRACE(i);
        const ArtShape &a = art.shapes[i], &b = back->shapes[i];
        ASSERT_EQ(b.contours.size(), a.contours.size());
        for (size_t c = 0; c < a.contours.size(); ++c) {
            EXPECT_EQ(b.contours[c].closed, a.contours[c].closed);
            ASSERT_EQ(b.contours[c].points.size(), a.contours[c].points.size());
            for (size_t p = 0; p < a.contours[c].points.size(); ++p) {
                // Leaves room for coordinates written with two decimals, which are off by up to
                // 0.005.
                EXPECT_NEAR(b.contours[c].points[p].x, a.contours[c].points[p].x, 0.006f);
                EXPECT_NEAR(b.contours[c].points[p].y, a.contours[c].points[p].y, 0.006f);
            }
        }
        EXPECT_EQ(b.fill.has_value(), a.fill.has_value());
        if (a.fill) {
            // Leaves room for alpha kept in 8 bits, where 0.5 becomes 128/255, about 0.502.
            EXPECT_NEAR(b.fill->a, a.fill->a, 1 / 255.0f);
        }
        EXPECT_EQ(b.stroke.has_value(), a.stroke.has_value());
        EXPECT_NEAR(b.strokeWidth, a.strokeWidth, 1e-4f);
    }
    EXPECT_NEAR(MeshArea(*back->mesh()), MeshArea(*art.mesh()), 1.0f);
}

TEST(Art, TellsWhetherItDrawsAnythingAsItsTrianglesWould) {
    struct Case {
        const char* name;
        std::vector<ArtShape> shapes;
        bool nothing;
    };
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A fill with no alpha and an outline of width 0 count as nothing. Two points enclose no area,
    // so the last case draws by its outline alone.
    const Case cases[] = {
        {"no shapes", {}, true},
        {"a clear fill", {ArtShape::Polygon(square).Fill(Color::Clear())}, true},
        {"an outline without width", {ArtShape::Polygon(square).Stroke(Color::White(), 0)}, true},
        {"a shape without fill or outline", {ArtShape::Polygon(square)}, true},
        {"a filled square", {ArtShape::Polygon(square).Fill(Color::White())}, false},
        {"an outlined line", {ArtShape::Polygon({{0, 0}, {10, 0}}).Stroke(Color::White(), 2)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Art art;
        for (const ArtShape& s : c.shapes) art.Add(s);
        // Asked before mesh() is called, so the answer cannot lean on triangles this test has
        // already had built.
        EXPECT_EQ(art.drawsNothing(), c.nothing);
        EXPECT_EQ(art.mesh()->triangles().empty(), c.nothing) << "as its triangles say";
    }
}

// A picture shows the shapes it was asked for, also when painted again after the art changed.
TEST(Art, APicturePaintedAgainShowsTheShapesItWasMadeOf) {
    Art art;
    art.Add(ArtShape::Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).Fill(Color(1, 0, 0)));
    auto picture = RenderArtToTexture(art, 8, 8);
    art.shapes[0].fill = Color(0, 0, 1);
    // The fill was changed in place and not through Add, so the art is told that what it built
    // from its shapes is out of date.
    art.Invalidate();
    EXPECT_EQ(picture->GetPixel(4, 4), Color(1, 0, 0));
    // With the pixels gone, the next GetPixel has to paint again. Red shows that the picture works
    // from the shapes as they were at RenderArtToTexture and not from art, which is blue by now.
    ASSERT_TRUE(picture->DropPixels());
    EXPECT_EQ(picture->GetPixel(4, 4), Color(1, 0, 0)) << "painted again as it was";
}
