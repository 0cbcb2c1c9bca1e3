// Interface texts as drawn: fitted into their rectangle, in their font, with their line spacing.
#include <gtest/gtest.h>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/dump.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_text.hpp"

using namespace engine;

namespace {

// A canvas at scale 1, so label sizes in units are also pixels, with log lines captured so that
// tests can count warnings. Labels are made by Label, then changed through their public fields
// before Quad or the layout is asked for.
class UiTextTest : public ::testing::Test {
  protected:
    UiTextTest() {
        Screen::Set(1920, 1080);
        canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
        Log::SetQuiet(true);
        // Drops lines captured by earlier tests, which would otherwise be counted by Warnings.
        EventLog::Get().ClearCaptured();
        EventLog::Get().SetCapture(true);
    }
    ~UiTextTest() override {
        // The log and its capture are shared by the whole process, so both settings are put back
        // for the tests that follow.
        EventLog::Get().SetCapture(false);
        Log::SetQuiet(false);
    }
    // Sets only the size of the rectangle; anchors, pivot and position keep their defaults.
    UiText* Label(const std::string& text, Vec2 size, float fontSize = 60) {
        GameObject* go = GameObject::Create("Label", &canvas_->transform());
        auto* r = go->AddComponent<UiRect>();
        r->SetSizeDelta(size);
        auto* t = go->AddComponent<UiText>();
        t->text = text;
        t->fontSize = fontSize;
        return t;
    }
    // The drawn quad: its width and height in pixels.
    static Vec2 Quad(const UiText& t) {
        DrawSink out;
        t.Collect(out);
        // Anything but exactly one draw item counts as an empty quad. Upper bounds therefore also
        // pass when nothing is drawn, and a test that needs a visible text must check for a size
        // above zero.
        if (out.size() != 1) return {0, 0};
        const auto& v = out[0].vertices;
        // Relies on the vertex order: 0 to 1 runs along the width, 1 to 2 along the height.
        return {v[1].position.x - v[0].position.x, v[2].position.y - v[1].position.y};
    }
    // Allows half a pixel on each side for rounding.
    static bool Inside(const UiBox& inner, const UiBox& outer) {
        return inner.x0 >= outer.x0 - 0.5f && inner.x1 <= outer.x1 + 0.5f && inner.y0 >= outer.y0 - 0.5f &&
               inner.y1 <= outer.y1 + 0.5f;
    }
    // Counts captured lines that contain both the quoted warning level and the given text, since
    // the last clear.
    int Warnings(const std::string& what) const {
        int n = 0;
        for (auto& l : EventLog::Get().Lines())
            if (l.find("\"warning\"") != std::string::npos && l.find(what) != std::string::npos) ++n;
        return n;
    }
    Engine engine_;
    Canvas* canvas_ = nullptr;
};

}  // namespace

TEST_F(UiTextTest, LongTextsStayInsideTheirRectangleBrokenOnlyBetweenWords) {
    struct Case {
        const char* text;
        Vec2 size;
    } cases[] = {{"CONCRETE MIXER", {700, 150}},
                 {"ПОЛИЦЕЙСКАЯ МАШИНА", {700, 150}},
                 {"POLITIQUE DE CONFIDENTIALITÉ", {420, 100}},
                 {"КОНФИДЕНЦИАЛЬНОСТИ", {200, 100}},
                 {"BETONMISCHFAHRZEUG", {300, 60}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UiText* t = Label(c.text, c.size);
        UiBox box = t->TextBox();
        EXPECT_TRUE(Inside(box, t->rect()->screenRect()));
        Vec2 quad = Quad(*t);
        EXPECT_LE(quad.x, c.size.x + 1);
        EXPECT_LE(quad.y, c.size.y + 1);
        // Each line is whole words of the text, in order.
        std::string joined;
        // Joining the lines with single spaces gives the text back only if breaks fell at its
        // spaces: "CONCRETE" and "MIXER" match, whereas a word cut in two would gain a space. This
        // needs case texts with single spaces only.
        for (const std::string& line : t->Layout().lines) joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, c.text);
    }
}

TEST_F(UiTextTest, TheFontAndLineSpacingReachThePicture) {
    UiText* plain = Label("iiii\nmmmm", {1600, 800});
    UiText* mono = Label("iiii\nmmmm", {1600, 800});
    mono->font = "DejaVuSansMono";
    UiText* close = Label("iiii\nmmmm", {1600, 800});
    close->lineSpacing = 0.8f;
    Vec2 p = Quad(*plain), m = Quad(*mono), c = Quad(*close);
    // Quad returns zero when nothing was drawn; without this check the equal widths below could be
    // two empty quads.
    ASSERT_GT(p.x, 0);
    // A fixed-width font draws "iiii" as wide as "mmmm"; the proportional one does not.
    EXPECT_NE(m.x, p.x);
    // Line spacing changes only the distance between lines, so the width stays equal while the
    // height shrinks.
    EXPECT_EQ(c.x, p.x);
    EXPECT_LT(c.y, p.y);
    EXPECT_EQ(Warnings("no font"), 0);
}

TEST_F(UiTextTest, AnUnknownOrUnsafeFontDrawsInTheDefaultWithOneWarning) {
    UiText* plain = Label("TAXI", {800, 200});
    Vec2 expected = Quad(*plain);
    // Covers a plain unknown name as well as relative and absolute paths; each must give the same
    // quad as a label with no font set.
    for (const char* font :
         {"NoSuchFont", "../../../etc/passwd", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono"}) {
        SCOPED_TRACE(font);
        UiText* t = Label("TAXI", {800, 200});
        t->font = font;
        EXPECT_EQ(Quad(*t), expected);
        // Drawn a second time on purpose: the warning count must stay at 1, so the fallback is
        // reported once for a name and not on each draw.
        EXPECT_EQ(Quad(*t), expected);
        EXPECT_EQ(Warnings(std::string("no font '") + font), 1);
    }
}

TEST_F(UiTextTest, DamagedTextsAndDegenerateSizesDrawNothingOutsideTheirBox) {
    struct Case {
        const char* text;
        Vec2 size;
        float fontSize, minFontSize;
    } cases[] = {{"BAD\xFF\xFE TEXT", {400, 100}, 60, 20},
                 {"TAXI", {0, 0}, 60, 20},
                 {"TAXI", {300, 100}, -5, -5},
                 {"TAXI", {300, 100}, 40, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.size.x << "x" << c.size.y << " " << c.fontSize);
        UiText* t = Label(c.text, c.size, c.fontSize);
        // Set before the first draw. The cases include a negative floor and one of 400, far above
        // the font size of 40.
        t->minFontSize = c.minFontSize;
        Vec2 quad = Quad(*t);
        // The limit follows the box, so for the 0 x 0 case at most one pixel of tolerance remains.
        EXPECT_LE(quad.x, c.size.x + 1);
        EXPECT_LE(quad.y, c.size.y + 1);
    }
}

TEST_F(UiTextTest, TheDumpTellsTheLinesAndWhereTheyAreDrawn) {
    UiText* t = Label("ROAD ROLLER", {300, 200}, 80);
    Json d = TreeDump::Build(0);
    bool seen = false;
    for (auto& o : d["objects"]) {
        if (o["path"] != "Canvas/Label") continue;
        seen = true;
        EXPECT_EQ(o["lines"], Json({"ROAD", "ROLLER"}));
        UiBox b = t->TextBox();
        // Compared exactly with TextBox, so the dump and a direct question must give the same
        // numbers.
        EXPECT_EQ(o["textRect"], Json({b.x0, b.y0, b.x1, b.y1}));
    }
    // Fails the test if the label is absent from the dump, as the checks in the loop would then
    // not run.
    EXPECT_TRUE(seen);
}
