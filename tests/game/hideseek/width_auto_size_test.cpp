// The plate that widens with its text: characters (not bytes) times 55, from 700 to 1700, 190 high.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/hideseek/WidthAutoSize.hpp"

// Checks the sizing twice for each text: through the static WidthFor, and on a live canvas where
// the component resizes its own plate after a frame. The width is clamped at both ends: 4
// characters would give 220 and stay at 700, while 31 would give 1705 and stop at 1700. A second
// text child is there to show that it has no say in the width.
TEST(WidthAutoSize, WidensWithTheCharactersOfItsFirstChildsText) {
    struct Case {
        std::string text;
        float width;
    } cases[] = {{"", 700},
                 {"TAXI", 700},
                 {"ПОЖАРНАЯ МАШИНА", 15 * 55},  // 15 characters in 28 bytes
                 {"ROULEAU COMPRESSEUR", 19 * 55},
                 {std::string(40, 'A'), 1700},
                 {std::string(31, 'A'), 1700}};
    engine::Engine engine;
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject* plate = engine::GameObject::Create("Plate", &canvas->transform());
    auto* rect = plate->AddComponent<engine::UiRect>();
    plate->AddComponent<game::WidthAutoSize>();
    auto* text = engine::GameObject::Create("Name", &plate->transform())->AddComponent<engine::UiText>();
    // Created after the measured text, so it is the second child; its 7 characters must not affect
    // any case.
    engine::GameObject::Create("Other", &plate->transform())->AddComponent<engine::UiText>()->text =
        "IGNORED";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(game::WidthAutoSize::WidthFor(c.text), c.width);
        text->text = c.text;
        engine.Step(1.0 / 60);
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, 190);
    }
}
