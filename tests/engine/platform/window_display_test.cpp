// The window's event mapping, on SDL's dummy video driver: the device events a phone sends arrive as
// SDL events, pushed here by hand.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/screen.hpp"
#include "tests/support/captured_log.hpp"

namespace {

using namespace engine;

// Runs a real engine and window for each test. Events go through SDL's own queue, so they take the
// same way through PollEvents as events from a device, and their effect is read from the static
// Input, Application and Screen calls.
class WindowDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EngineConfig config;
        config.headless = false;
        config.width = 640;
        config.height = 360;
        engine_ = std::make_unique<Engine>(config);
        auto window = Display::CreateWindowed(*engine_);
        // Skipping here also keeps the test body from running, so the tests may use display_
        // without a check. TearDown still runs, with display_ empty.
        if (!window) GTEST_SKIP() << "no window on this machine: " << window.error();
        display_ = std::move(*window);
    }
    void TearDown() override {
        // Goes in the reverse order of creation: the display was made from the engine, so it is
        // released first.
        display_.reset();
        engine_.reset();
    }
    // One frame as the runner makes it: events, then the frame.
    void Frame() {
        display_->PollEvents(*engine_);
        engine_->Step(1.0 / 60);
    }
    static void Push(const SDL_Event& e) {
        // SDL_PushEvent takes a pointer to a non-const event, hence the copy. It returns 1 when
        // the event was queued, 0 when a filter dropped it and a negative number on error.
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    static void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Push(e);
    }
    static void PushApp(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        Push(e);
    }

    // Built with the fixture, before SetUp runs, so it also catches what is logged while the
    // engine and the window are created.
    testing_support::CapturedLog log_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Display> display_;
};

TEST_F(WindowDisplayTest, TheAndroidBackKeyAndEscapeAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_AC_BACK, SDLK_ESCAPE}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        // A frame without events first shows that the key is up, so the later true can come only
        // from the pushed key.
        Frame();
        EXPECT_FALSE(Input::backKeyDown());
        PushKey(key);
        Frame();
        EXPECT_TRUE(Input::backKeyDown());
        Frame();
        EXPECT_FALSE(Input::backKeyDown()) << "one frame only";
    }
    PushKey(SDLK_a);
    Frame();
    EXPECT_FALSE(Input::backKeyDown()) << "other keys are not the back key";
}

TEST_F(WindowDisplayTest, TheBackgroundPausesTheGameAndTheForegroundResumesIt) {
    Frame();
    ASSERT_FALSE(Application::isPaused());
    PushApp(SDL_APP_WILLENTERBACKGROUND);
    Frame();
    EXPECT_TRUE(Application::isPaused());
    display_->Present();  // must not touch the renderer now; nothing to see but no crash either
    // The pause lasts until this event arrives; Present is called in between, while the game is
    // still paused.
    PushApp(SDL_APP_DIDENTERFOREGROUND);
    Frame();
    EXPECT_FALSE(Application::isPaused());
}

TEST_F(WindowDisplayTest, TheScreenTakesTheWindowsPixelsAndADensity) {
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
    EXPECT_GT(Screen::dpi(), 0) << "the display's, or the phone-like default when it tells none";
    EXPECT_TRUE(log_.Has(" dpi, ")) << "the size in millimetres is said once";
    // As many pixels as there are dots in an inch must measure one inch, 25.4 mm, whatever density
    // the machine reports.
    EXPECT_NEAR(Screen::Millimetres(Screen::dpi()), 25.4f, 1e-3f);
}

}  // namespace
