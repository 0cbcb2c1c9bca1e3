// What a frame of the game costs headless: the main menu's logic alone (the long automatic runs) against
// the same frames also drawn in software (the screenshot frames), side by side in one run, with the peak
// memory of the process. Prints the ratio; it gates nothing.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "bench/bench_support.hpp"
#include "content/boot/content.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/display.hpp"
#include "engine/scene/scene_manager.hpp"

namespace {

using bench::CpuSeconds;
using bench::DataDir;

// CPU seconds a frame over `frames` frames, drawing every frame or none.
double FrameCost(engine::Engine& e, engine::Display& display, bool draw, int frames) {
    double t0 = CpuSeconds();
    for (int i = 0; i < frames; ++i) {
        display.PollEvents(e);
        e.SetRenderThisFrame(draw);
        e.Step(display.NextFrameTime(e));
    }
    return (CpuSeconds() - t0) / frames;
}

}  // namespace

int main() {
    engine::Log::SetQuiet(true);
    engine::EngineConfig config;
    config.dataDir = DataDir();
    config.prefsPath = (std::filesystem::temp_directory_path() / "vroom-bench-prefs.json").string();
    engine::Engine e(config);
    auto display = engine::Display::CreateHeadless(e);
    engine::AudioSystem::Attach(e);
    content::RegisterAll();
    engine::SceneManager::LoadNow(content::FirstScene());
    FrameCost(e, *display, false, 120);  // through the loading screen into the main menu

    std::vector<double> logic, drawn;
    for (int round = 0; round < 5; ++round) {
        logic.push_back(FrameCost(e, *display, false, 120));
        drawn.push_back(FrameCost(e, *display, true, 12));
    }
    std::sort(logic.begin(), logic.end());
    std::sort(drawn.begin(), drawn.end());
    double l = logic[2], d = drawn[2];
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    std::printf("main menu, 1280x720, median of 5 rounds\n");
    std::printf("  logic only:     %8.3f ms a frame\n", l * 1e3);
    std::printf("  logic + drawn:  %8.3f ms a frame\n", d * 1e3);
    std::printf("  drawn / logic:  %8.1f x\n", d / l);
    std::printf("  peak memory:    %8.1f MB\n", static_cast<double>(use.ru_maxrss) / 1024.0);
    return 0;
}
