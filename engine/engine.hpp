// The engine: owns the world and runs one frame at a time in a fixed order:
// input; fixed steps; first-frame calls; every-frame calls; due routines and timed invocations;
// after-frame calls; render; end of frame (deferred destroys, scene loads, audio).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.hpp"

namespace engine {

struct EngineConfig {
    bool headless = true;
    double fps = 60;  // headless: the fixed frame time is 1/fps
    int width = 1280, height = 720;
    float dpi = 160;  // headless: the screen's pixels per inch (a window asks its display)
    uint64_t seed = 20261223;
    std::string dataDir;    // read-only data folder
    std::string prefsPath;  // preference store file
    std::string language;   // system language override ("" = from the environment)
};

enum class FramePhase { Input, FixedStep, Render, EndOfFrame, Shutdown };

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool hasCurrent();

    const EngineConfig& config() const { return config_; }
    World& world() { return *world_; }

    // Runs one frame that lasted dt seconds of real time.
    void Step(double dt);
    // Whether the render phase draws this frame (headless draws only frames it is asked for).
    void SetRenderThisFrame(bool on) { renderThisFrame_ = on; }
    bool renderThisFrame() const { return renderThisFrame_; }

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Told each change of the paused or focused state ("pause", "resume", "focus", "unfocus") and whether
    // it came during a frame (the input phase) or between frames (a window's events).
    using AppObserver = std::function<void(const char* action, bool duringFrame)>;
    void SetAppObserver(AppObserver observer) { appObserver_ = std::move(observer); }
    // Quit notifications, then every object is destroyed. Idempotent.
    void Shutdown();
    // The system ends the app now (SDL_APP_TERMINATING on a phone; the run may not reach another frame):
    // the game hears it is paused (and saves what it keeps), the preference file is written at once, and
    // the run is asked to end.
    void Terminate();
    // The system runs short of memory (SDL_APP_LOWMEMORY): what can be rebuilt when asked again is
    // dropped (cached text pictures, loaded clips that nothing holds).
    void ReleaseMemory();

    // Back-ends (renderer, physics, audio) attach their work to a phase.
    void AddHook(FramePhase phase, std::function<void()> fn);

  private:
    void RunHooks(FramePhase phase);

    EngineConfig config_;
    std::unique_ptr<World> world_;
    std::vector<std::pair<FramePhase, std::function<void()>>> hooks_;
    AppObserver appObserver_;
    bool renderThisFrame_ = false;
    bool shutDown_ = false;
    bool inStep_ = false;
    double fixedTime_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace engine
