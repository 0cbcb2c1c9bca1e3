// The windowed display: a resizable SDL2 window drawn by the GPU (or SDL's software fallback) through
// engine::Renderer, with real input, focus and pause events and a frame limiter.
#include <SDL.h>

#include <algorithm>
#include <map>

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/detail/browser_page.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/frame_loop.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail/renderer.hpp"

namespace engine {

namespace {

// A Linux machine without a GPU device (a virtual display, a server) would have its system GL library draw
// on the CPU: loading that costs some 90 MiB and a quarter of a second before the first frame, while SDL's
// own software renderer draws the same pictures (those of a headless run) for a fraction. SDL_RENDER_DRIVER
// in the environment still decides.
void PreferSoftwareWithoutGpu() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    for (const char* device : {"/dev/dri", "/dev/nvidia0", "/dev/nvidiactl"})
        if (access(device, F_OK) == 0) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
}

class WindowDisplay final : public Display {
  public:
    Result<void> Open(Engine& engine) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");        // touches come as touches only
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key arrives as SDLK_AC_BACK
        // A phone or tablet stays in landscape, either way up (a desktop window ignores this).
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        PreferSoftwareWithoutGpu();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            return Fail(SDL_GetError());
        }
        videoOk_ = true;
        window_ = SDL_CreateWindow("Vroom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, engine.config().width), std::max(1, engine.config().height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            return Fail(SDL_GetError());
        }
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl_) {
            return Fail(SDL_GetError());
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl_, &info);
        Log::Info(std::string("drawing with ") + (info.name ? info.name : "?"));
        renderer_ = std::make_unique<Renderer>(sdl_, SDL_RenderTargetSupported(sdl_) == SDL_TRUE);
        renderer_->Attach(engine);
        UpdateScreen();
        Camera::InstallDumpProjector();
        BrowserPage::FollowVisibility(engine);
        last_ = SDL_GetPerformanceCounter();
        return Result<void>::Ok();
    }
    ~WindowDisplay() override {
        BrowserPage::StopFollowing();
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoOk_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // Nothing else of SDL in use: let it release its own helpers (the desktop bus connection).
        if (videoOk_ && SDL_WasInit(0) == 0) SDL_Quit();
    }

    bool PollEvents(Engine& engine) override {
        if (Application::keepAwake() != keptAwake_) {
            keptAwake_ = Application::keepAwake();
            keptAwake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        for (int n = BrowserPage::TakeBackPresses(); n > 0; --n)
            Input::Enqueue({RawInput::Kind::Back, 0, {}});
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    open = false;
                    break;
                case SDL_WINDOWEVENT:
                    OnWindow(engine, e.window, open);
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    engine.SetPaused(true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    engine.SetPaused(false);
                    break;
                case SDL_APP_TERMINATING:
                    engine.Terminate();
                    break;
                case SDL_APP_LOWMEMORY:
                    engine.ReleaseMemory();
                    break;
                // A phone's GL context can be lost while the app is away: the textures are gone.
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    renderer_->ResetBackendTextures();
                    break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.sym == SDLK_F11) ToggleFullScreen();
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                        Input::Enqueue({RawInput::Kind::Back, 0, {}});
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    mouseDown_ = true;
                    Input::Enqueue({RawInput::Kind::Down, 0, MousePixels(e.button.x, e.button.y)});
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                    Input::Enqueue({RawInput::Kind::Move, 0, MousePixels(e.motion.x, e.motion.y)});
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                        !mouseDown_)
                        break;
                    mouseDown_ = false;
                    Input::Enqueue({RawInput::Kind::Up, 0, MousePixels(e.button.x, e.button.y)});
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP:
                    OnFinger(e.tfinger);
                    break;
                default:
                    break;
            }
        }
        return open;
    }

    double NextFrameTime(Engine&) override {
        int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        const double frame = 1.0 / fps;
        // The browser paces its animation frames itself (to the screen); waiting here would stall the page.
        const double wait = FrameLoop::drivenByBrowser() ? 0.0 : frame;
        double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_) / freq;
        // Sleep most of the wait, then spin the last millisecond: SDL_Delay overshoots.
        if (elapsed < wait - 0.002) SDL_Delay(static_cast<Uint32>((wait - elapsed - 0.001) * 1000));
        while ((elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_) / freq) < wait) {
        }
        last_ = SDL_GetPerformanceCounter();
        if (first_) {
            first_ = false;
            return frame;
        }
        return elapsed;
    }

    void Present() override {
        // In the background (Android) the renderer must not be touched until the app comes back.
        if (!Application::isPaused()) renderer_->PresentOffscreen();
    }
    bool SaveScreenshot(const std::string& path) override {
        return engine::SaveScreenshot(renderer_.get(), path);
    }

  private:
    void UpdateScreen() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        // With no drawable area the last good size is kept, so Screen is not given a zero size
        // from here.
        if (w <= 0 || h <= 0) return;
        // The horizontal density is the measured one on Android (the diagonal one is the density bucket).
        float diagonal = 0, horizontal = 0, vertical = 0;
        int display = SDL_GetWindowDisplayIndex(window_);
        bool told = display >= 0 && SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0;
        // The horizontal density is preferred, then the diagonal one, then the default; a reported
        // value of zero counts as unknown.
        float dpi = !told ? kDefaultDpi : horizontal > 0 ? horizontal : diagonal > 0 ? diagonal : kDefaultDpi;
        // Must be worked out before Screen::Set, which stores the new density. A change of density
        // stands for a new display, so an ordinary resize logs nothing.
        bool newDisplay = dpi != Screen::dpi() || !toldSize_;
        Screen::Set(w, h, dpi);
        if (!newDisplay) return;
        // Said once a display: how big things really are, for checking touch targets on a device.
        toldSize_ = true;
        Log::Info(std::to_string(w) + "x" + std::to_string(h) + " pixels at " +
                  std::to_string(static_cast<int>(dpi + 0.5f)) + " dpi, " +
                  std::to_string(static_cast<int>(Screen::Millimetres(static_cast<float>(w)) + 0.5f)) + "x" +
                  std::to_string(static_cast<int>(Screen::Millimetres(static_cast<float>(h)) + 0.5f)) +
                  " mm");
    }

    void OnWindow(Engine& engine, const SDL_WindowEvent& w, bool& open) {
        switch (w.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine.SetFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                engine.SetFocused(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                engine.SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                // Only a minimise seen here is undone, so showing or maximising the window can't
                // end a pause that came from elsewhere.
                if (minimised_) engine.SetPaused(false);
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreen();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                open = false;
                break;
            default:
                break;
        }
    }

    void ToggleFullScreen() {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        // Takes the new size at once instead of waiting for the size event.
        UpdateScreen();
    }

    // Window points (top-left) to drawable pixels from the lower-left (high-DPI windows differ).
    Vec2 MousePixels(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, ww));
        float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, wh));
        // The half aims at the middle of the point, and y is flipped. With an 800x600 window on
        // 1600x1200 pixels, the top-left point (0, 0) becomes (1, 1199).
        return {(static_cast<float>(x) + 0.5f) * sx,
                static_cast<float>(Screen::height()) - (static_cast<float>(y) + 0.5f) * sy};
    }

    // Gives each SDL finger a small pointer id for as long as it is down. Moves and lifts of a
    // finger with no recorded press are ignored.
    void OnFinger(const SDL_TouchFingerEvent& f) {
        // SDL gives finger positions as fractions from the top-left: (0.25, 0.25) on 1600x1200
        // pixels becomes (400, 900).
        Vec2 p{f.x * static_cast<float>(Screen::width()),
               (1.0f - f.y) * static_cast<float>(Screen::height())};
        auto it = fingers_.find(f.fingerId);
        if (f.type == SDL_FINGERDOWN) {
            if (it != fingers_.end()) return;
            // The lowest free id, so that the first finger is 0 (the primary pointer) as the mouse is.
            int id = 0;
            // With fingers 0 and 1 down, lifting 0 lets the next finger take 0 while the other
            // stays 1. If the mouse button is held, the first finger gets 1.
            auto used = [&](int k) {
                if (k == 0 && mouseDown_) return true;
                for (auto& [sid, gid] : fingers_)
                    if (gid == k) return true;
                return false;
            };
            while (used(id)) ++id;
            fingers_[f.fingerId] = id;
            Input::Enqueue({RawInput::Kind::Down, id, p});
        } else if (it != fingers_.end()) {
            Input::Enqueue(
                {f.type == SDL_FINGERUP ? RawInput::Kind::Up : RawInput::Kind::Move, it->second, p});
            // Erased only after the Up has been queued, because it->second supplies its id; from
            // then on the id can be reused.
            if (f.type == SDL_FINGERUP) fingers_.erase(it);
        }
    }

    bool videoOk_ = false, mouseDown_ = false, minimised_ = false, first_ = true, keptAwake_ = false;
    bool toldSize_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    // SDL's finger id to the pointer id the game sees, holding just the fingers now down.
    std::map<SDL_FingerID, int> fingers_;
    // Performance counter value at the end of the last wait, in counter ticks rather than seconds.
    Uint64 last_ = 0;
};

}  // namespace

// On failure d is destroyed on return, which releases whatever Open had already made; the caller
// gets only the error.
Result<std::unique_ptr<Display>> Display::CreateWindowed(Engine& engine) {
    auto d = std::make_unique<WindowDisplay>();
    if (Result<void> opened = d->Open(engine); !opened) return Fail(opened.error());
    return std::unique_ptr<Display>(std::move(d));
}

}  // namespace engine
