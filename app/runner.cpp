#include "app/runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/monkey.hpp"
#include "app/script.hpp"
#include "content/boot/content.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/frame_loop.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/dump.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

namespace app {

namespace {

bool ReadScript(const std::string& path, std::vector<ScriptCommand>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "vroom: cannot read script %s\n", path.c_str());
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    auto parsed = ParseScript(ss.str());
    if (!parsed) {
        std::fprintf(stderr, "vroom: script %s:%s\n", path.c_str(), parsed.error().c_str());
        return false;
    }
    out = std::move(*parsed);
    return true;
}

// Script commands that are application events wait for the input phase of their frame, so that the
// events they log carry that frame's clock.
struct PendingAppCommands {
    std::vector<ScriptCommand::Kind> kinds;
    void Apply(engine::Engine& e) {
        for (auto k : kinds) {
            switch (k) {
                case ScriptCommand::Kind::Pause:
                    e.SetPaused(true);
                    e.SetFocused(false);
                    break;
                case ScriptCommand::Kind::Resume:
                    e.SetPaused(false);
                    e.SetFocused(true);
                    break;
                case ScriptCommand::Kind::Quit:
                    engine::Application::Quit();
                    break;
                default:
                    break;
            }
        }
        kinds.clear();
    }
};

engine::Vec2 ToPixels(const ScriptCommand& c) {
    return {c.x * static_cast<float>(engine::Screen::width()),
            c.y * static_cast<float>(engine::Screen::height())};
}

void Feed(const ScriptCommand& c, PendingAppCommands& app) {
    using K = ScriptCommand::Kind;
    using R = engine::RawInput::Kind;
    switch (c.kind) {
        case K::Tap:
            // The input phase holds the up back for one frame after the down.
            engine::Input::Enqueue({R::Down, 0, ToPixels(c)});
            engine::Input::Enqueue({R::Up, 0, ToPixels(c)});
            break;
        case K::Down:
            engine::Input::Enqueue({R::Down, c.id, ToPixels(c)});
            break;
        case K::Move:
            engine::Input::Enqueue({R::Move, c.id, ToPixels(c)});
            break;
        case K::Up:
            engine::Input::Enqueue({R::Up, c.id, {}});
            break;
        case K::Back:
            engine::Input::Enqueue({R::Back, 0, {}});
            break;
        default:
            app.kinds.push_back(c.kind);
            break;
    }
}

// One run: what the frames use lives here, so that a loop driven by the browser finds it after the
// call that started the run has returned.
struct Session {
    Options options;
    std::vector<ScriptCommand> script;
    engine::EngineConfig config;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::Display> display;
    PendingAppCommands appCommands;
    std::unique_ptr<Monkey> monkey;
    size_t next = 0;
    long frame = 0;
    int status = 0;

    // Steps one frame; false once the run is over.
    bool Frame();
    // Shuts the engine down and returns the exit status.
    int Finish();
};

bool Session::Frame() {
    if (!display->PollEvents(*eng)) engine::Application::Quit();
    double dt = display->NextFrameTime(*eng);
    double now = frame == 0 ? 0.0 : engine::Time::realtime() + dt;
    while (next < script.size() && script[next].time <= now + 1e-9) Feed(script[next++], appCommands);
    if (monkey) monkey->Feed();

    bool shot = false;
    for (auto& s : options.screenshots) shot |= s.frame == frame;
    // A window draws every frame, except while the app is in the background (Android forbids it).
    bool inBackground = !config.headless && engine::Application::isPaused();
    eng->SetRenderThisFrame(!inBackground && (!config.headless || options.renderAll || shot));
    eng->Step(dt);
    display->Present();
    // A picture or dump that cannot be written is reported (by the writer) and the run goes on.
    for (auto& s : options.screenshots)
        if (s.frame == frame) display->SaveScreenshot(s.path);
    for (auto& d : options.dumps)
        if (d.frame == frame && !engine::TreeDump::Write(d.path, frame))
            engine::Log::Error("cannot write the dump " + d.path);
    if (monkey) monkey->Check(frame);
    if (monkey && !monkey->done() && engine::Application::quitRequested()) {
        // On a device the game would end here and the child open it again; playing on keeps one run
        // going over the whole budget.
        engine::Application::state().quitRequested = false;
        monkey->CountQuit();
    }
    if (engine::Application::quitRequested()) return false;
    if (options.frames > 0 && frame + 1 >= options.frames) return false;
    if (monkey && monkey->done()) return false;
    ++frame;
    return true;
}

int Session::Finish() {
    eng->Shutdown();
    eng.reset();
    engine::EventLog::Get().Close();
    if (!monkey) return 0;
    // One line for long runs by hand; the event log has the details.
    long errors = engine::Log::Count(engine::LogLevel::Error);
    std::fprintf(
        stderr,
        "vroom: monkey: %ld events in %ld frames, %ld right answers at the gate, %ld quits, %ld errors\n",
        monkey->fed(), frame + 1, monkey->gateAnswers(), monkey->quits(), errors);
    return errors > 0 ? 1 : 0;
}

}  // namespace

int Run(const Options& options) {
    auto session = std::make_shared<Session>();
    Session& s = *session;
    s.options = options;
    if (!options.scriptPath.empty() && !ReadScript(options.scriptPath, s.script)) return 2;
    if (!options.eventsPath.empty() && !engine::EventLog::Get().Open(options.eventsPath)) {
        std::fprintf(stderr, "vroom: cannot write the event log %s\n", options.eventsPath.c_str());
        return 2;
    }

    s.config = options.engine;
    if (!s.config.headless) {
        s.eng = std::make_unique<engine::Engine>(s.config);
        if (auto window = engine::Display::CreateWindowed(*s.eng)) {
            s.display = std::move(*window);
        } else {
            std::fprintf(stderr, "vroom: no window (%s); running headless\n", window.error().c_str());
            s.eng.reset();
            s.config.headless = true;
        }
    }
    if (!s.eng) s.eng = std::make_unique<engine::Engine>(s.config);
    if (!s.display) s.display = engine::Display::CreateHeadless(*s.eng);
    engine::AudioSystem::Attach(*s.eng);

    content::RegisterAll();
    std::string first = options.scene.empty() ? content::FirstScene() : options.scene;
    if (!engine::SceneManager::IsRegistered(first)) {
        std::fprintf(stderr, "vroom: no scene named '%s'\n", first.c_str());
        return 2;
    }

    if (options.monkeyEvents > 0) s.monkey = std::make_unique<Monkey>(options.monkeyEvents, s.config.seed);
    s.eng->AddHook(engine::FramePhase::Input, [&s] {
        s.appCommands.Apply(*s.eng);
        if (s.monkey) s.monkey->ApplyAppEvents(*s.eng);
    });
    engine::SceneManager::LoadNow(first);

    engine::FrameLoop::Run([session] { return session->Frame(); },
                           [session] { session->status = session->Finish(); });
    return session->status;
}

}  // namespace app
