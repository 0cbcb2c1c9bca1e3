// The window's event mapping, on SDL's dummy video driver: the device events a phone sends arrive as
// SDL events, pushed here by hand.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail/renderer.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/render/text_raster.hpp"
#include "engine/scene/resources.hpp"
#include "tests/support/captured_log.hpp"
#include "tests/support/runner.hpp"

namespace {

using namespace engine;

// Runs an Engine with a real Display and feeds it events through SDL's queue. Tests push events
// first and then call Frame, which polls the queue and steps the engine. The display is built on
// the engine, so wherever both are torn down the display goes first.
class WindowDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override { Open(""); }
    // Also called a second time by a test that needs a preference file, so it first closes what
    // SetUp opened.
    void Open(const std::string& prefsPath) {
        display_.reset();
        engine_.reset();
        EngineConfig config;
        config.headless = false;
        config.width = 640;
        config.height = 360;
        config.dataDir = VROOM_DATA_DIR;
        config.prefsPath = prefsPath;
        engine_ = std::make_unique<Engine>(config);
        auto window = Display::CreateWindowed(*engine_);
        // A skip during SetUp keeps gtest from running the test's body, which would otherwise use
        // an empty display_.
        if (!window) GTEST_SKIP() << "no window on this machine: " << window.error();
        display_ = std::move(*window);
    }
    void TearDown() override {
        display_.reset();
        engine_.reset();
    }
    // One frame as the runner makes it: events, then the frame.
    void Frame() {
        // Polling comes before the step, so an event pushed before Frame already counts in that
        // frame.
        display_->PollEvents(*engine_);
        engine_->Step(1.0 / 60);
    }
    static void Push(const SDL_Event& e) {
        // SDL_PushEvent takes a pointer to a non-const event, hence the copy. It returns 1 only
        // when the event was queued: 0 means filtered out, and a negative value is an error.
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    static void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Push(e);
    }
    // A drawn frame's picture.
    std::vector<uint8_t> DrawnFrame() {
        // Rendering is asked for before the frame runs, so that there is a fresh picture to read
        // back afterwards.
        engine_->SetRenderThisFrame(true);
        Frame();
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(Renderer::current()->ReadPixels(w, h, rgba));
        return rgba;
    }
    // These application events are told apart by their type alone, so the other fields stay zero.
    static void PushApp(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        Push(e);
    }

    // Declared first, so it already captures while the engine and the window start up. The check
    // for the dpi line relies on that, because the line is written before the test body begins.
    testing_support::CapturedLog log_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Display> display_;
};

TEST_F(WindowDisplayTest, TheAndroidBackKeyAndEscapeAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_AC_BACK, SDLK_ESCAPE}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        Frame();
        EXPECT_FALSE(Input::backKeyDown());
        PushKey(key);
        Frame();
        EXPECT_TRUE(Input::backKeyDown());
        // No key-up event is pushed, yet the key no longer reads as down: backKeyDown reports the
        // press and not a held key.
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
    // Pushing only queues the event. The game is paused when the next Frame polls it.
    PushApp(SDL_APP_WILLENTERBACKGROUND);
    Frame();
    EXPECT_TRUE(Application::isPaused());
    display_->Present();  // must not touch the renderer now; nothing to see but no crash either
    PushApp(SDL_APP_DIDENTERFOREGROUND);
    Frame();
    EXPECT_FALSE(Application::isPaused());
}

TEST_F(WindowDisplayTest, TheScreenTakesTheWindowsPixelsAndADensity) {
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
    EXPECT_GT(Screen::dpi(), 0) << "the display's, or the phone-like default when it tells none";
    EXPECT_TRUE(log_.Has(" dpi, ")) << "the size in millimetres is said once";
    // As many pixels as the dpi make one inch, 25.4 mm, so the check holds for whatever density
    // the display reports.
    EXPECT_NEAR(Screen::Millimetres(Screen::dpi()), 25.4f, 1e-3f);
}

// A phone's GL context lost on resume takes every texture with it: each is sent again from its pixels
// (a painted-on-demand one from what it was painted), and the picture is the same as before.
TEST_F(WindowDisplayTest, ARenderResetUploadsEveryTextureAgain) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographic = true;
    // The three squares stand apart at x = -2, 0 and 2, each with a texture of its own, so each
    // texture accounts for one upload.
    auto square = [](const char* name, float x, std::shared_ptr<Texture> picture) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetLocalPosition({x, 0, 0});
        go->AddComponent<SpriteDrawer>()->sprite = Sprite::FromTexture(std::move(picture), {0.5f, 0.5f}, 2);
    };
    square("red", -2, Texture::Create(2, 2, Color(1, 0, 0)));
    square("blue", 0, Texture::Create(2, 2, Color(0, 0, 1)));
    // This texture has no pixels handed to it at creation. After a reset its contents have to come
    // from the painting function or from what it painted.
    square("painted", 2, Texture::CreateLazy(2, 2, [](Texture& t) { t.SetPixel(0, 0, Color(0, 1, 0)); }));
    const std::vector<uint8_t> before = DrawnFrame();
    const uint64_t sent = Renderer::current()->uploads();
    ASSERT_EQ(sent, 3u);
    // A second drawn frame without changes gives the baseline: uploads after this point are due to
    // the reset alone.
    DrawnFrame();
    ASSERT_EQ(Renderer::current()->uploads(), sent) << "unchanged textures are not sent again";
    for (Uint32 reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(reset == SDL_RENDER_TARGETS_RESET ? "targets reset" : "device reset");
        // The counter keeps growing, so each pass measures from its own start: 3 to 6 for the
        // first reset, 6 to 9 for the second.
        const uint64_t at = Renderer::current()->uploads();
        PushApp(reset);
        const std::vector<uint8_t> after = DrawnFrame();
        EXPECT_EQ(Renderer::current()->uploads() - at, 3u) << "every texture again";
        EXPECT_TRUE(after == before) << "the same picture after the reset";
    }
}

// Android may end the process right after SDL_APP_TERMINATING: the store is on disk before the next frame.
TEST_F(WindowDisplayTest, TheSystemEndingTheAppSavesTheStoreAtOnce) {
    const auto dir = testing_support::ScratchDir("terminating");
    Open((dir / "prefs.json").string());
    Frame();
    Prefs::SetInt("Stars", 3);
    // Setting a value writes nothing to disk, so the file found below can only come from handling
    // the event.
    ASSERT_FALSE(std::filesystem::exists(dir / "prefs.json"));
    PushApp(SDL_APP_TERMINATING);
    // Polls without stepping the engine: the save has to happen while the event is handled, as no
    // further frame may come.
    display_->PollEvents(*engine_);
    EXPECT_NE(testing_support::ReadText(dir / "prefs.json").find("Stars"), std::string::npos);
    EXPECT_TRUE(Application::isPaused()) << "the game heard it is paused, and saved what it keeps";
    EXPECT_TRUE(Application::quitRequested()) << "the run ends";
}

// Low memory drops what is made again when asked: cached text pictures, loaded assets nothing holds.
TEST_F(WindowDisplayTest, LowMemoryDropsWhatCanBeRebuilt) {
    struct Blob {
        int n;
    };
    // Numbers the loads, so a blob's n tells when it was made: "held" gets 1, "unheld" gets 2, and
    // a reload after the low-memory event gets 3.
    int loads = 0;
    Resources::SetLoader<Blob>(
        [&loads](const std::string&) { return std::make_shared<Blob>(Blob{++loads}); });
    const std::shared_ptr<Blob> held = Resources::Get<Blob>("held");
    // The returned pointer is dropped at once, so nothing in the test keeps this blob in use.
    Resources::Get<Blob>("unheld");
    Resources::Register("registered", std::make_shared<Blob>(Blob{100}));
    TextStyle style;
    const TextImage first = TextRaster::Render("Vroom", style);
    ASSERT_TRUE(first.texture);
    ASSERT_EQ(TextRaster::Render("Vroom", style).texture, first.texture) << "cached";

    PushApp(SDL_APP_LOWMEMORY);
    Frame();
    // Compares pointers: the very same object must come back, not an equal one loaded again.
    EXPECT_EQ(Resources::Get<Blob>("held"), held) << "one in use stays";
    EXPECT_EQ(Resources::Get<Blob>("unheld")->n, 3) << "an unused one is loaded afresh";
    EXPECT_EQ(Resources::Get<Blob>("registered")->n, 100) << "a registered one cannot be rebuilt: it stays";
    const TextImage again = TextRaster::Render("Vroom", style);
    EXPECT_NE(again.texture, first.texture) << "the cached picture was dropped";
    // The two pictures are different objects, so their pixels are compared to show that rendering
    // the text again gives the same result.
    EXPECT_TRUE(again.texture->pixels() == first.texture->pixels()) << "and is made the same again";
}

}  // namespace
