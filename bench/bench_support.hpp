// What the benches share: where the build's data folder is, CPU and wall clocks, order statistics, the
// one-line report format that scripts read, the verdicts against the targets, and a driver that takes the
// whole game to its screens headless.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/boot/content.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_button.hpp"
#include "game/menu/MainMenuLevel.hpp"

namespace bench {

// The build's data folder sits beside the bench folder.
inline std::string DataDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("data") : (exe.parent_path().parent_path() / "data").string();
}

inline double WallSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

inline double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The process's peak resident memory so far, MiB.
inline double PeakMemoryMiB() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_maxrss) / 1024.0;
}

// Median, smallest, largest and 99th percentile of a set of samples.
struct Spread {
    double median = 0, min = 0, max = 0, p99 = 0;
};

inline Spread SpreadOf(std::vector<double> v) {
    Spread s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.min = v.front();
    s.max = v.back();
    s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    s.p99 = v[std::min(v.size() - 1, static_cast<size_t>(static_cast<double>(v.size()) * 0.99))];
    return s;
}

// "scene=<name> figure=<name> median=<v> min=<v> max=<v>[ p99=<v>]": the line scripts outside read.
inline void Report(const std::string& scene, const std::string& figure, const Spread& s,
                   bool withP99 = false) {
    std::printf("scene=%s figure=%s median=%.4f min=%.4f max=%.4f", scene.c_str(), figure.c_str(), s.median,
                s.min, s.max);
    if (withP99) std::printf(" p99=%.4f", s.p99);
    std::printf("\n");
    std::fflush(stdout);
}

inline void Report(const std::string& scene, const std::string& figure, double value) {
    Report(scene, figure, Spread{value, value, value, value});
}

// The targets a bench holds its figures to. After the figures, Print writes
// "verdict=ok|over figure=<scene>.<figure> limit=<v> value=<v>" for each, and the bench exits with Exit():
// non-zero when one is over.
class Verdicts {
  public:
    // value must be at most limit.
    void AtMost(const std::string& scene, const std::string& figure, double value, double limit) {
        checks_.push_back({scene + "." + figure, value, limit});
    }
    // A figure the bench could not make (a screen it could not reach) is over.
    void Missing(const std::string& scene, const std::string& figure, double limit) {
        checks_.push_back({scene + "." + figure, -1, limit, true});
    }
    void Print() const {
        for (const Check& c : checks_) {
            const bool over = c.missing || c.value > c.limit;
            std::printf("verdict=%s figure=%s limit=%g value=%s\n", over ? "over" : "ok", c.name.c_str(),
                        c.limit, c.missing ? "none" : Format(c.value).c_str());
        }
        std::fflush(stdout);
    }
    int Exit() const {
        for (const Check& c : checks_)
            if (c.missing || c.value > c.limit) return 1;
        return 0;
    }

  private:
    struct Check {
        std::string name;
        double value, limit;
        bool missing = false;
    };
    static std::string Format(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4f", v);
        return buf;
    }
    std::vector<Check> checks_;
};

// The whole game headless at a chosen screen size, driven from inside: buttons are pressed by name, as a
// tap on them would, and world objects (the tablet's cards) are tapped where the main camera shows them.
class Game {
  public:
    explicit Game(int width = 1280, int height = 720) {
        engine::Log::SetQuiet(true);
        engine::EngineConfig config;
        config.dataDir = DataDir();
        config.width = width;
        config.height = height;
        config.prefsPath = (std::filesystem::temp_directory_path() / "vroom-bench-prefs.json").string();
        std::filesystem::remove(config.prefsPath);
        // A fresh game, as a fresh process starts one: the main menu's first start opens its fade (else
        // every game after the first in a process shows its screens under the closed fade).
        game::MainMenuLevel::isFirstStart = true;
        engine_ = std::make_unique<engine::Engine>(config);
        display_ = engine::Display::CreateHeadless(*engine_);
        engine::AudioSystem::Attach(*engine_);
        content::RegisterAll();
    }
    ~Game() {
        display_.reset();
        engine_.reset();
    }

    engine::Engine& engine() { return *engine_; }
    engine::Display& display() { return *display_; }

    void Start() { engine::SceneManager::LoadNow(content::FirstScene()); }
    // One frame as the runner makes it; drawn or not.
    void Frame(bool draw = false) {
        ++frames_;
        display_->PollEvents(*engine_);
        engine_->SetRenderThisFrame(draw);
        engine_->Step(display_->NextFrameTime(*engine_));
    }
    void Frames(int n, bool draw = false) {
        for (int i = 0; i < n; ++i) Frame(draw || drawAll_);
    }
    // Every frame drawn from now on, also those the screens' walks step through.
    void DrawAll(bool on) { drawAll_ = on; }
    // Frames stepped so far.
    long frames() const { return frames_; }
    // Clicks the active button called name; false when there is none.
    bool Click(const std::string& name) {
        engine::GameObject* go = engine::World::Get().FindByName(name);
        engine::UiButton* b = go ? go->GetComponent<engine::UiButton>() : nullptr;
        if (!b) {
            std::fprintf(stderr, "bench: no button %s\n", name.c_str());
            return false;
        }
        b->onClick.Invoke();
        return true;
    }
    // A finger down and up at the object called name, where the main camera shows it; false when there is
    // none.
    bool TapObject(const std::string& name) {
        engine::GameObject* go = engine::World::Get().FindByName(name);
        engine::Camera* cam = engine::Camera::main();
        if (!go || !cam) {
            std::fprintf(stderr, "bench: no object %s to tap\n", name.c_str());
            return false;
        }
        engine::Vec3 p = cam->WorldToScreenPoint(go->transform().position());
        engine::Input::Enqueue({engine::RawInput::Kind::Down, 0, {p.x, p.y}});
        Frame(drawAll_);
        engine::Input::Enqueue({engine::RawInput::Kind::Up, 0, {p.x, p.y}});
        return true;
    }
    // A tap at a place on the screen, fractions from the lower-left, as a script's "tap" makes it.
    void TapAt(float fx, float fy) {
        const engine::Vec2 p{fx * static_cast<float>(engine_->config().width),
                             fy * static_cast<float>(engine_->config().height)};
        engine::Input::Enqueue({engine::RawInput::Kind::Down, 0, p});
        Frame(drawAll_);
        engine::Input::Enqueue({engine::RawInput::Kind::Up, 0, p});
        Frame(drawAll_);
    }
    // The screens a child sees, each reached from the start and left settled (fades and curtains done).
    bool ToMainMenu() {
        Start();
        Frames(240);
        return engine::World::Get().FindByName("CardsButton") != nullptr;
    }
    bool ToCards() {
        if (!Click("CardsButton")) return false;
        Frames(360);  // the cards fly out of the book and settle
        return true;
    }
    bool ToPlay(const std::string& vehicle) {
        if (!TapObject("Card_" + vehicle)) return false;
        Frames(300);
        return engine::World::Get().FindByName("Card_" + vehicle) == nullptr;  // the tablet is gone
    }

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Display> display_;
    long frames_ = 0;
    bool drawAll_ = false;
};

}  // namespace bench
