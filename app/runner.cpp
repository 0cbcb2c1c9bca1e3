#include "app/runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/monkey.hpp"
#include "app/script.hpp"
#include "content/boot/content.hpp"
#include "content/tables/Languages.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/folders.hpp"
#include "engine/platform/frame_loop.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/text_raster.hpp"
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

// A --lang the game has no texts for falls back to the base language without a word otherwise.
void WarnOfUnknownLanguage(const std::string& given) {
    if (given.empty()) return;
    const std::string language = engine::Device::LanguageFromLocale(given);
    std::string known;
    for (const content::LanguageRow& row : content::kLanguages) {
        const std::string name = *row.systemName ? row.systemName : row.name;
        if (language == row.name || language == name) return;
        known += (known.empty() ? "" : ", ") + name;
    }
    engine::Log::Warning("--lang '" + given + "' names no language the game speaks; known: " + known +
                         " (English texts are shown unless a language was chosen in the options)");
}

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
    bool unwritten = false;  // a screenshot or dump could not be written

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
    // A picture or dump that cannot be written is reported (by the writer) and fails the run, which
    // still ends as it would, so that the rest of what it writes is there.
    for (auto& s : options.screenshots)
        if (s.frame == frame && !display->SaveScreenshot(s.path)) unwritten = true;
    for (auto& d : options.dumps) {
        if (d.frame == frame && !engine::TreeDump::Write(d.path, frame)) {
            engine::Log::Error("cannot write the dump " + d.path);
            unwritten = true;
        }
    }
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
    if (unwritten) {
        std::fprintf(stderr, "vroom: the run failed: a screenshot or dump could not be written\n");
        return 1;
    }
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

    // A failure to start is one line and a non-zero exit, before anything else is said.
    if (!engine::Folders::IsDataFolder(options.engine.dataDir)) {
        std::fprintf(stderr, "vroom: no data folder at %s (give one with --data DIR)\n",
                     options.engine.dataDir.c_str());
        return 1;
    }
    s.config = options.engine;
    s.eng = std::make_unique<engine::Engine>(s.config);
    if (!engine::TextRaster::HasDefaultFont()) {
        std::fprintf(stderr,
                     "vroom: no font: %s.ttf is neither in the data folder %s nor among the system's fonts\n",
                     engine::TextRaster::kDefaultFont, s.config.dataDir.c_str());
        return 1;
    }
    if (s.config.headless) {
        s.display = engine::Display::CreateHeadless(*s.eng);
    } else if (auto window = engine::Display::CreateWindowed(*s.eng)) {
        s.display = std::move(*window);
    } else {
        std::fprintf(stderr, "vroom: cannot open a window (%s); --headless runs without one\n",
                     window.error().c_str());
        return 1;
    }
    engine::AudioSystem::Attach(*s.eng);
    WarnOfUnknownLanguage(s.config.language);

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
