/*
 * Checks that a canvas set to fit inside takes the smaller of the two screen-to-reference ratios,
 * so the 1920 x 1080 reference area is not cropped.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"

using namespace engine;

TEST(CanvasFit, TheWholeReferenceRectangleStaysOnScreen) {
    Engine e;
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->SetFitInside(true);
    struct Case {
        int w, h;
        float scale;
    };
    for (Case c : {Case{1920, 1080, 1.0f}, Case{1024, 768, 1024.0f / 1920}, Case{2520, 1080, 1.0f},
                   Case{1280, 720, 1280.0f / 1920}}) {
        Screen::Set(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << "x" << c.h;
        // At 1024 x 768 the canvas measures 1920 x 1440 units; 1e-3 absorbs float rounding.
        EXPECT_GE(canvas->size().x + 1e-3f, 1920.0f);
        EXPECT_GE(canvas->size().y + 1e-3f, 1080.0f);
    }
}
