/*
 * Runs the game one frame at a time. The constructor makes this engine the current one and starts
 * the shared time, input, screen and scene state afresh; Step advances the clocks and takes the
 * world through a frame; Shutdown announces the quit and empties the world. Back-ends join in
 * through hooks that run at fixed points of Step and Shutdown. An engine created while another is
 * current gives the place back when destroyed, so nested engines must end in reverse order.
 */
#include "engine/engine.hpp"

#include "engine/core/error_policy.hpp"
#include "engine/core/event_log.hpp"
#include "engine/core/heap_policy.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/data_index.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/text_raster.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/detail/time_control.hpp"
#include "engine/time/time.hpp"

namespace engine {

namespace {
Engine* g_engine = nullptr;

// The saves asked for while it lives are one write of the preference file when it ends.
struct SaveBatch {
    SaveBatch() { Prefs::BeginBatch(); }
    ~SaveBatch() { Prefs::EndBatch(); }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), previous_(g_engine) {
    g_engine = this;
    SetUpHeap();
    detail::TimeControl::Reset();
    Input::Reset();
    Application::Reset();
    Application::state().headless = config_.headless;
    Screen::Set(config_.width, config_.height, config_.dpi);
    Random::InitState(config_.seed);
    SceneManager::Reset();
    DataIndex::Forget();  // each engine lists its data folder afresh, once
    EventLog::Get().BindClock([] { return Time::realtime(); }, [] { return Time::frameCount(); });
    world_ = std::make_unique<World>();
    // Every frame has a scene to put new objects in, even before the first load.
    world_->CreateScene("");
}

Engine::~Engine() {
    // Needs world_ alive, so it comes before the reset; after an explicit Shutdown it returns at
    // once.
    Shutdown();
    world_.reset();
    Resources::Reset(false);
    SceneManager::Reset();
    g_engine = previous_;
}

Engine& Engine::Get() {
    VROOM_ASSERT(g_engine);
    return *g_engine;
}

bool Engine::hasCurrent() {
    return g_engine != nullptr;
}

void Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    hooks_.emplace_back(phase, std::move(fn));
}

void Engine::RunHooks(FramePhase phase) {
    for (auto& [p, fn] : hooks_)
        if (p == phase) fn();
}

void Engine::Step(double dt) {
    inStep_ = true;
    Prefs::BeginBatch();
    TimeState& t = detail::TimeControl::State();
    if (t.frame > 0) {
        t.realtime += dt;
        // Only realtime takes the whole of a long frame. With dt 1, maxDelta 0.1 and timeScale
        // 0.5, realtime gains 1, unscaledTime 0.1 and time 0.05.
        t.unscaledDelta = std::min(dt, t.maxDelta);
        t.unscaledTime += t.unscaledDelta;
        t.delta = t.unscaledDelta * t.timeScale;
        t.time += t.delta;
    } else {
        t.unscaledDelta = std::min(dt, t.maxDelta);
        t.delta = t.unscaledDelta * t.timeScale;
        t.smoothDelta = t.delta;
    }
    // Moves a fifth of the way to the new delta: 0.010 with a delta of 0.020 becomes 0.012. On
    // frame 0 the two are equal, so nothing changes.
    t.smoothDelta += (t.delta - t.smoothDelta) * 0.2;

    Input::BeginFrame();
    RunHooks(FramePhase::Input);

    // Fixed steps catch up with game time, so a frame may run none or several. With fixedDelta
    // 0.02, fixedTime_ 0.02 and time 0.07, two steps run and fixedTime_ stops at 0.06. The 1e-9
    // keeps rounding from delaying a step that is just due.
    while (t.timeScale > 0 && fixedTime_ + t.fixedDelta <= t.time + 1e-9) {
        fixedTime_ += t.fixedDelta;
        t.inFixed = true;
        world_->RunFixedStep();
        RunHooks(FramePhase::FixedStep);
        t.inFixed = false;
    }

    world_->RunFirstFrame();
    world_->RunFrame();
    world_->RunTimed(t.time, t.frame);
    world_->RunAfterFrame();
    if (renderThisFrame_) RunHooks(FramePhase::Render);
    world_->FlushDestroys(t.time);
    SceneManager::Update(t.frame);
    RunHooks(FramePhase::EndOfFrame);
    // Written before the frame count moves on, so that its event carries this frame.
    Prefs::EndBatch();
    // Moves on only after the EndOfFrame hooks, so the whole frame sees one number.
    ++t.frame;
    inStep_ = false;
}

void Engine::SetPaused(bool paused) {
    // A repeated state is dropped here, so observer, log and world hear real changes only.
    if (Application::state().paused == paused) return;
    Application::state().paused = paused;
    if (appObserver_) appObserver_(paused ? "pause" : "resume", inStep_);
    SaveBatch batch;
    EventLog::Get().Write("app", Json{{"action", paused ? "pause" : "resume"}});
    world_->SendAppPause(paused);
}

void Engine::SetFocused(bool focused) {
    if (Application::state().focused == focused) return;
    Application::state().focused = focused;
    if (appObserver_) appObserver_(focused ? "focus" : "unfocus", inStep_);
    SaveBatch batch;
    EventLog::Get().Write("app", Json{{"action", focused ? "focus" : "unfocus"}});
    world_->SendAppFocus(focused);
}

void Engine::Terminate() {
    SetPaused(true);
    // The pause's own batch has ended by now. This also runs when the app was already paused and
    // SetPaused returned early.
    Prefs::Save();
    Application::Quit();
    Log::Info("the system ends the app: the preference file is saved");
}

void Engine::ReleaseMemory() {
    const size_t pictures = TextRaster::DropPictures();
    const size_t assets = Resources::ReleaseUnusedLoaded();
    Log::Info("low memory: dropped " + std::to_string(pictures) + " text pictures and " +
              std::to_string(assets) + " loaded assets");
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the work, so a handler that calls Shutdown again returns at once.
    shutDown_ = true;
    // Lives to the end of the function, so it also covers saves made by the hooks and while
    // objects are destroyed.
    SaveBatch batch;
    Application::state().quitting = true;
    EventLog::Get().Write("app", Json{{"action", "quit"}});
    world_->SendAppQuit();
    RunHooks(FramePhase::Shutdown);
    world_->DestroyAll();
}

}  // namespace engine
