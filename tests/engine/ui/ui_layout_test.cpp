/*
 * Checks where interface elements land in screen pixels, how the canvas scale is derived, how a
 * radial fill cuts its triangles and what the tree dump reports. An element's rectangle comes from
 * its parent's rectangle, its anchors, pivot, position and size, multiplied by the canvas scale
 * and by the scales of its parents. Most expected values are therefore pixels worked out by hand
 * from a screen size and the 1920 x 1080 reference. Since rectangles are kept between questions,
 * one test changes each input in turn and asks again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/dump.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/detail/radial_fill.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"

using namespace engine;

namespace {

// An engine with one canvas on a screen of the given size. Tests that loop over cases build a new
// one per case, so nothing carries over from one case to the next.
struct UiWorld {
    explicit UiWorld(int w = 1920, int h = 1080) {
        Screen::Set(w, h);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    // Position and size are in canvas units, not pixels. Without a parent the element hangs
    // directly under the canvas.
    UiRect* Child(const char* name, Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 pos, Vec2 size,
                  Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : &canvas->transform());
        auto* r = go->AddComponent<UiRect>();
        r->SetAnchors(amin, amax);
        r->SetPivot(pivot);
        r->SetAnchoredPosition(pos);
        r->SetSizeDelta(size);
        return r;
    }
    // Must come before the canvas pointer is filled: members are constructed before the
    // constructor's body, which already creates a GameObject.
    Engine engine;
    Canvas* canvas;
};

// Sums half the absolute cross product of each index triple. Taking the absolute value per
// triangle makes the winding irrelevant, but overlapping triangles would count twice.
float Area(const std::vector<DrawVertex>& v, const std::vector<int>& idx) {
    float a = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 p = v[idx[i]].position.xy(), q = v[idx[i + 1]].position.xy(), r = v[idx[i + 2]].position.xy();
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
    }
    return a;
}

}  // namespace

TEST(Canvas, ScalesFromTheReferenceResolution) {
    struct Case {
        int w, h;
        float match, scale;
    };
    // Match 0 uses the width ratio, 1 the height ratio, and values between blend them
    // geometrically: 3840 x 1080 has ratios 2 and 1, so 0.5 gives the square root of 2, not 1.5.
    const Case cases[] = {{1920, 1080, 0.5f, 1}, {1280, 720, 0.5f, 2.0f / 3},  {3840, 1080, 0, 2},
                          {3840, 1080, 1, 1},    {3840, 1080, 0.5f, 1.41421f}, {1080, 1080, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        UiWorld ui(c.w, c.h);
        ui.canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4);
    }
}

TEST(UiRect, PlacesByAnchorsPivotPositionAndSize) {
    struct Case {
        const char* name;
        Vec2 amin, amax, pivot, pos, size;
        UiBox expected;  // pixels at 1280 x 720 (scale 2/3)
    };
    // In the centred case 300 x 150 units become 200 x 100 pixels around (640, 360), hence
    // 540..740 by 310..410. With stretched anchors the size is added to the parent's: -60 units
    // take away 40 pixels, 20 on each side. In the top band the pivot is the upper edge, so -15
    // puts that edge 10 pixels below 720.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150}, {540, 310, 740, 410}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 60}, {150, 150}, {20, 40, 120, 140}},
        {"top-right, pivot at its corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-30, -30},
         {300, 150},
         {1060, 600, 1260, 700}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -60}, {20, 20, 1260, 700}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -15}, {0, 150}, {0, 610, 1280, 710}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld ui(1280, 720);
        UiBox b = ui.Child("r", c.amin, c.amax, c.pivot, c.pos, c.size)->screenRect();
        EXPECT_NEAR(b.x0, c.expected.x0, 0.01);
        EXPECT_NEAR(b.y0, c.expected.y0, 0.01);
        EXPECT_NEAR(b.x1, c.expected.x1, 0.01);
        EXPECT_NEAR(b.y1, c.expected.y1, 0.01);
    }
}

TEST(UiRect, ChildrenFollowTheirParentAndItsScale) {
    UiWorld ui;  // 1920 x 1080, scale 1
    UiRect* parent = ui.Child("p", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 200});
    UiRect* child = ui.Child("c", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 50}, &parent->transform());
    // The parent spans 860..1260 by 440..640. The child's anchors stretch it over the full width
    // and pin it to the lower edge, so its height is its own 50 units.
    UiBox b = child->screenRect();
    EXPECT_FLOAT_EQ(b.x0, 860);
    EXPECT_FLOAT_EQ(b.x1, 1260);
    EXPECT_FLOAT_EQ(b.y0, 440);
    EXPECT_FLOAT_EQ(b.y1, 490);
    // Scaling the parent about its pivot (1060, 540) halves the child's distance from it.
    parent->transform().SetLocalScale({0.5f, 0.5f, 1});
    b = child->screenRect();
    EXPECT_FLOAT_EQ(b.x0, 960);
    EXPECT_FLOAT_EQ(b.x1, 1160);
    EXPECT_FLOAT_EQ(b.y0, 490);
    EXPECT_FLOAT_EQ(b.y1, 515);
}

// Rectangles and scales are kept for speed between questions and frames: they must follow every change
// at once, of the canvas, the screen, an element, its parent, their poses and the tree.
TEST(UiRect, KeptPlacesAndScalesFollowChanges) {
    UiWorld ui;  // 1920 x 1080, scale 1
    UiRect* parent = ui.Child("p", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 200});
    UiRect* child = ui.Child("c", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 50}, &parent->transform());
    UiRect* other = ui.Child("o", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-500, 0}, {200, 200});
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 1);
    ui.canvas->SetMatchWidthOrHeight(0);
    // With match 0 only the width counts: 3840 / 1920 = 2.
    Screen::Set(3840, 1080);
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2) << "the screen's width, at once";
    Screen::Set(1920, 1080);
    ui.canvas->SetFitInside(true);
    // The ratios are now 2 for the width and 1 for the height. Match 0 alone would still give 2;
    // fitting inside takes the smaller.
    ui.canvas->SetReferenceResolution({960, 1080});
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 1) << "fit inside, at once";
    // Puts the reference and mode back for the cases below; match stays 0, so the scale there
    // follows the width alone.
    ui.canvas->SetFitInside(false);
    ui.canvas->SetReferenceResolution({1920, 1080});

    struct Case {
        const char* change;
        std::function<void()> apply;
        float x0, x1;
    };
    // The changes add up: each case starts from the state the previous one left, so their order
    // matters and an inserted case shifts the numbers after it. At first the child is 400 wide
    // around x = 1060.
    const Case cases[] = {
        {"the parent moves",
         [&] {
             parent->SetAnchoredPosition({200, 0});
         },
         960, 1360},
        {"the child widens",
         [&] {
             child->SetSizeDelta({100, 50});
         },
         910, 1410},
        {"the parent scales",
         [&] {
             // Halves the child's 500 units about the parent's pivot at 1160, giving 1160 - 125
             // and 1160 + 125.
             parent->transform().SetLocalScale({0.5f, 0.5f, 1});
         },
         1035, 1285},
        {"the parent slides",
         [&] {
             // The local position adds to the anchored one instead of replacing it: 960 + 200 -
             // 100 = 1060 is the new centre.
             parent->transform().SetLocalPosition({-100, 0, 0});
         },
         935, 1185},
        {"the screen grows", [&] { Screen::Set(3840, 2160); }, 1870, 2370},
        {"the canvas's reference halves",
         [&] {
             // The scale becomes 3840 / 960 = 4. The centre lies 100 units right of 1920, at 2320,
             // and the half width is 125 * 4 = 500.
             ui.canvas->SetReferenceResolution({960, 540});
         },
         1820, 2820},
        {"the child moves to another parent",
         [&] { child->transform().SetParent(&other->transform(), false); }, -680, 520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        child->screenRect();  // kept from here
        c.apply();
        UiBox b = child->screenRect();
        EXPECT_FLOAT_EQ(b.x0, c.x0);
        EXPECT_FLOAT_EQ(b.x1, c.x1);
        EXPECT_EQ(child->screenRect(), b) << "asked again, unchanged";
    }
}

TEST(RadialFill, KeepsTheSliceOfTheAmount) {
    struct Case {
        const char* name;
        float start, amount;
        bool clockwise;
        float area;   // of a 2 x 2 square around the origin
        Vec2 inside;  // a point that must stay covered (or (9, 9) for none)
    };
    // Angles are in degrees, with 0 to the right and 90 at the top. Three quarters clockwise from
    // the bottom pass the left, the top and the right, leaving out only the lower right quarter: 4
    // - 1 = 3.
    const Case cases[] = {{"empty", 90, 0, true, 0, {9, 9}},
                          {"full", 90, 1, true, 4, {-0.5f, -0.5f}},
                          {"quarter clockwise from the top", 90, 0.25f, true, 1, {0.5f, 0.5f}},
                          {"quarter counter-clockwise from the top", 90, 0.25f, false, 1, {-0.5f, 0.5f}},
                          {"three quarters from the bottom", -90, 0.75f, true, 3, {-0.5f, 0.5f}},
                          {"one eighth from the right", 0, 0.125f, false, 0.5f, {0.9f, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DrawVertex> v(4);
        v[0].position = {-1, -1, 0}, v[1].position = {1, -1, 0}, v[2].position = {1, 1, 0},
        v[3].position = {-1, 1, 0};
        std::vector<int> idx = {0, 1, 2, 0, 2, 3};
        // Rewrites both vertices and indices in place, so the area and coverage below are taken
        // from the cut shape.
        ClipRadial(v, idx, {0, 0}, c.start, c.amount, c.clockwise);
        EXPECT_NEAR(Area(v, idx), c.area, 1e-4);
        bool covered = false;
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            Vec2 a = v[idx[i]].position.xy(), b = v[idx[i + 1]].position.xy(),
                 d = v[idx[i + 2]].position.xy();
            auto cr = [](Vec2 o, Vec2 p, Vec2 q) {
                return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
            };
            // The point is in the triangle when it lies on the same side of all three edges.
            // Accepting both signs makes the test work for either winding, and zero counts as
            // inside.
            float s1 = cr(a, b, c.inside), s2 = cr(b, d, c.inside), s3 = cr(d, a, c.inside);
            covered |= (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
        }
        EXPECT_EQ(covered, c.amount > 0);
    }
}

TEST(UiDump, RectanglesAndTextsAppearInTheTreeDump) {
    UiWorld ui(1280, 720);
    UiRect* r = ui.Child("Button", {0, 0}, {0, 0}, {0, 0}, {30, 60}, {150, 150});
    r->gameObject().AddComponent<UiImage>();
    UiRect* label = ui.Child("Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &r->transform());
    label->gameObject().AddComponent<UiText>()->text = "Машина";
    Json d = TreeDump::Build(0);
    int seen = 0;
    for (auto& o : d["objects"]) {
        if (o["path"] == "Canvas/Button") {
            // At scale 2/3 the offset (30, 60) becomes (20, 40) and 150 units become 100 pixels;
            // "screen" is the centre of that rectangle.
            EXPECT_EQ(o["rect"], Json({20.0, 40.0, 120.0, 140.0}));
            EXPECT_EQ(o["screen"], Json({70.0, 90.0}));
            EXPECT_FALSE(o.contains("text"));
            ++seen;
        }
        if (o["path"] == "Canvas/Button/Label") {
            EXPECT_EQ(o["text"], "Машина");
            EXPECT_TRUE(o.contains("rect"));
            ++seen;
        }
    }
    // Without this count the test would pass if neither path turned up in the dump.
    EXPECT_EQ(seen, 2);
}
