// What the sixteen vehicle characters cost a frame headless ("VehicleCharacters": rigs posed every frame and
// all four animations played), logic alone against drawn in software, beside the still gallery of the same
// vehicles as parts ("VehicleGallery"). Prints the ratios; it gates nothing.
#include <algorithm>
#include <cstdio>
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

double FrameCost(engine::Engine& e, engine::Display& display, bool draw, int frames) {
    double t0 = bench::CpuSeconds();
    for (int i = 0; i < frames; ++i) {
        display.PollEvents(e);
        e.SetRenderThisFrame(draw);
        e.Step(display.NextFrameTime(e));
    }
    return (bench::CpuSeconds() - t0) / frames;
}

struct Cost {
    double logic, drawn;
};

// Medians of five rounds in scene, after a second to settle.
Cost SceneCost(engine::Engine& e, engine::Display& display, const char* scene) {
    engine::SceneManager::LoadNow(scene);
    FrameCost(e, display, false, 60);
    std::vector<double> logic, drawn;
    for (int round = 0; round < 5; ++round) {
        logic.push_back(FrameCost(e, display, false, 120));
        drawn.push_back(FrameCost(e, display, true, 12));
    }
    std::sort(logic.begin(), logic.end());
    std::sort(drawn.begin(), drawn.end());
    return {logic[2], drawn[2]};
}

}  // namespace

int main() {
    engine::Log::SetQuiet(true);
    engine::EngineConfig config;
    config.dataDir = bench::DataDir();
    config.prefsPath = (std::filesystem::temp_directory_path() / "vroom-bench-prefs.json").string();
    engine::Engine e(config);
    auto display = engine::Display::CreateHeadless(e);
    engine::AudioSystem::Attach(e);
    content::RegisterAll();
    Cost rigs = SceneCost(e, *display, "VehicleCharacters");
    Cost parts = SceneCost(e, *display, "VehicleGallery");
    std::printf("sixteen vehicles, 1280x720, median of 5 rounds (ms a frame)\n");
    std::printf("                     logic     drawn\n");
    std::printf("  rigged characters %7.3f  %8.3f\n", rigs.logic * 1e3, rigs.drawn * 1e3);
    std::printf("  still parts       %7.3f  %8.3f\n", parts.logic * 1e3, parts.drawn * 1e3);
    std::printf("  characters / parts: logic %.1f x, drawn %.1f x\n", rigs.logic / parts.logic,
                rigs.drawn / parts.drawn);
    return 0;
}
