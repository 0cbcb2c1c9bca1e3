#include "app/runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "app/monkey.hpp"
#include "app/recorder.hpp"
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
        // The parser's message opens with the line number, so this prints as path:LINE: reason.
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
    if (c.pixels) return {c.x, c.y};
    return {c.x * static_cast<float>(engine::Screen::width()),
            c.y * static_cast<float>(engine::Screen::height())};
}

// "app": one application event before the frame, where a window's events come.
void ApplyApp(ScriptCommand::AppAction a, engine::Engine& e) {
    using A = ScriptCommand::AppAction;
    if (a == A::Pause || a == A::Resume)
        e.SetPaused(a == A::Pause);
    else
        e.SetFocused(a == A::Focus);
}

void Feed(const ScriptCommand& c, PendingAppCommands& app, engine::Engine& eng) {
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
        case K::App:
            ApplyApp(c.app, eng);
            break;
        case K::Step:
            break;
        default:
            app.kinds.push_back(c.kind);
            break;
    }
}

// A recording's frame times: the frame at time T and those after it last DT, found by trying the next
// step's DT (a frame's clock is the one before it plus its own length).
class FrameSteps {
  public:
    explicit FrameSteps(std::vector<ScriptCommand>& script) {
        for (const ScriptCommand& c : script)
            if (c.kind == ScriptCommand::Kind::Step) steps_.push_back(c);
        std::erase_if(script, [](const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Step; });
    }
    double Next(long frame, double measured) {
        while (next_ < steps_.size()) {
            const ScriptCommand& s = steps_[next_];
            double at = frame == 0 ? 0.0 : engine::Time::realtime() + s.step;
            if (at + 1e-9 < s.time) break;
            dt_ = s.step;
            ++next_;
        }
        return dt_ > 0 ? dt_ : measured;
    }

  private:
    std::vector<ScriptCommand> steps_;
    size_t next_ = 0;
    double dt_ = 0;
};

// A window keeps its last ten minutes, so that a parent's "it froze" can be replayed.
constexpr double kRollingSeconds = 600;

// Where a fatal signal writes the recording. Set up before the run; the handler only reads it.
struct CrashRecord {
    const Recorder* recorder = nullptr;
    char path[4096] = {};
    struct sigaction previous[32] = {};
};
CrashRecord g_crash;
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnFatalSignal(int sig) {
    if (g_crash.recorder && g_crash.recorder->Write(g_crash.path, false)) {
        const char say[] = "vroom: the run's input is written to ";
        (void)!write(STDERR_FILENO, say, sizeof say - 1);
        (void)!write(STDERR_FILENO, g_crash.path, std::strlen(g_crash.path));
        (void)!write(STDERR_FILENO, "\n", 1);
    }
    g_crash.recorder = nullptr;
    // The handler that was there before (the default, or a sanitizer's) takes it from here: a fault
    // comes again on return, an abort raises again.
    sigaction(sig, &g_crash.previous[sig], nullptr);
    if (sig == SIGABRT) raise(sig);
}

void WriteOnFatalSignal(const Recorder& recorder, const std::string& path) {
    if (path.size() >= sizeof g_crash.path) return;
    std::memcpy(g_crash.path, path.c_str(), path.size() + 1);
    g_crash.recorder = &recorder;
    struct sigaction fatal {};
    fatal.sa_handler = OnFatalSignal;
    sigemptyset(&fatal.sa_mask);
    for (int sig : kFatalSignals) sigaction(sig, &fatal, &g_crash.previous[sig]);
}

void StopWritingOnFatalSignal() {
    if (!g_crash.recorder) return;
    g_crash.recorder = nullptr;
    for (int sig : kFatalSignals) sigaction(sig, &g_crash.previous[sig], nullptr);
}

std::string RecordHeader(const Options& o, const std::string& scene) {
    std::string lang = o.engine.language.empty() ? engine::Device::systemLanguage() : o.engine.language;
    char dpi[32];
    std::snprintf(dpi, sizeof dpi, "%g", static_cast<double>(engine::Screen::dpi()));
    return "# vroom --record: a run's input and frame times (docs/runner.md). Replay it with\n# vroom "
           "--headless "
           "--seed " +
           std::to_string(o.engine.seed) + " --size " + std::to_string(engine::Screen::width()) + "x" +
           std::to_string(engine::Screen::height()) + " --dpi " + dpi + " --lang '" + lang + "' --scene '" +
           scene + "' --script THIS_FILE\n";
}

// Beside the preference file.
std::string CrashRecordPath(const Options& o) {
    std::filesystem::path prefs(o.engine.prefsPath);
    return (prefs.parent_path() / "crash-replay.txt").string();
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
    std::unique_ptr<FrameSteps> steps;
    std::unique_ptr<Recorder> recorder;
    bool closed = false;     // the window closed, or SIGINT/SIGTERM: the run ends whatever drives it
    bool unwritten = false;  // a screenshot or dump could not be written

    // Steps one frame; false once the run is over.
    bool Frame();
    // Shuts the engine down and returns the exit status.
    int Finish();
};

bool Session::Frame() {
    if (!closed && !display->PollEvents(*eng)) {
        closed = true;
        engine::Application::Quit();
        if (recorder) recorder->Quit();
    }
    double dt = steps->Next(frame, display->NextFrameTime(*eng));
    double now = frame == 0 ? 0.0 : engine::Time::realtime() + dt;
    if (recorder) recorder->Frame(now, dt);
    while (next < script.size() && script[next].time <= now + 1e-9) Feed(script[next++], appCommands, *eng);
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
    if (monkey && !monkey->done() && !closed && engine::Application::quitRequested()) {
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
    if (recorder) {
        StopWritingOnFatalSignal();
        engine::Input::SetObserver(nullptr);
        if (!options.recordPath.empty() && !recorder->Write(options.recordPath.c_str(), true))
            engine::Log::Error("cannot write the recording " + options.recordPath);
    }
    if (recorder) {
        StopWritingOnFatalSignal();
        engine::Input::SetObserver(nullptr);
        if (!options.recordPath.empty() && !recorder->Write(options.recordPath.c_str(), true))
            engine::Log::Error("cannot write the recording " + options.recordPath);
    }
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
        "vroom: monkey: %ld events in %ld frames, %ld right answers at the gate, %ld quits, %ld errors; "
        "screens: %s\n",
        monkey->fed(), frame + 1, monkey->gateAnswers(), monkey->quits(), errors,
        monkey->ScreensSeen().c_str());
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

    s.steps = std::make_unique<FrameSteps>(s.script);
    if (!options.recordPath.empty() || !s.config.headless) {
        s.recorder = std::make_unique<Recorder>(RecordHeader(options, first),
                                                options.recordPath.empty() ? kRollingSeconds : 0);
        Recorder* recorder = s.recorder.get();
        engine::Input::SetObserver([recorder](const engine::RawInput& e) { recorder->Input(e); });
        s.eng->SetAppObserver(
            [recorder](const char* action, bool duringFrame) { recorder->App(action, duringFrame); });
        WriteOnFatalSignal(*s.recorder,
                           options.recordPath.empty() ? CrashRecordPath(options) : options.recordPath);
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
