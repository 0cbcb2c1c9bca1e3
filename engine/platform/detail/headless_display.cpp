// The headless display: SDL's software renderer draws into a picture in memory of the configured size;
// every frame lasts exactly 1/fps and no window system is touched, so runs repeat exactly.
#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail/renderer.hpp"

namespace engine {

namespace {

// SIGINT and SIGTERM end the run as a quit does. SDL would turn them into a quit event, which a
// display without a window never reads, so it is told to keep its hands off them.
volatile std::sig_atomic_t g_stopAsked = 0;

void AskStop(int) {
    g_stopAsked = 1;
}

class HeadlessDisplay final : public Display {
  public:
    explicit HeadlessDisplay(Engine& engine)
        : dt_(1.0 / (engine.config().fps > 0 ? engine.config().fps : 60)) {
        // No window system is touched: the dummy driver keeps SDL quiet, and the software renderer
        // draws into a surface of its own.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        g_stopAsked = 0;
        struct sigaction stop {};
        stop.sa_handler = AskStop;
        sigemptyset(&stop.sa_mask);
        sigaction(SIGINT, &stop, &oldInt_);
        sigaction(SIGTERM, &stop, &oldTerm_);
        videoOk_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        int w = std::max(1, engine.config().width), h = std::max(1, engine.config().height);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (!sdl_) {
            Log::Error(std::string("cannot make the software renderer: ") + SDL_GetError());
        } else {
            renderer_ = std::make_unique<Renderer>(sdl_, false);
            renderer_->Attach(engine);
        }
        Screen::Set(w, h, engine.config().dpi);
        Camera::InstallDumpProjector();
    }
    ~HeadlessDisplay() override {
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
        if (videoOk_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    bool PollEvents(Engine&) override { return g_stopAsked == 0; }
    double NextFrameTime(Engine&) override { return dt_; }
    void Present() override {}
    bool SaveScreenshot(const std::string& path) override {
        return engine::SaveScreenshot(renderer_.get(), path);
    }

  private:
    double dt_;
    struct sigaction oldInt_ {
    }, oldTerm_{};
    bool videoOk_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace

std::unique_ptr<Display> Display::CreateHeadless(Engine& engine) {
    return std::make_unique<HeadlessDisplay>(engine);
}

}  // namespace engine
