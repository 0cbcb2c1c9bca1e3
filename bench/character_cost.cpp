// What the sixteen vehicle characters cost a frame headless ("VehicleCharacters": rigs posed every frame and
// all four animations played), logic alone against drawn in software, beside the still gallery of the same
// vehicles as parts ("VehicleGallery"), the two in turn in paired rounds, each after a second to settle (so
// loading clips and rigs is not counted as logic). Prints the ratios of the pairs; it gates nothing.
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
    std::vector<double> logic, drawn;
};

// One round in scene: loaded afresh, a second to settle (clips and rigs read, pictures made, not timed),
// then logic frames and drawn frames, timed apart.
void Round(engine::Engine& e, engine::Display& display, const char* scene, Cost& cost) {
    engine::SceneManager::LoadNow(scene);
    FrameCost(e, display, false, 60);
    FrameCost(e, display, true, 6);
    cost.logic.push_back(FrameCost(e, display, false, 120));
    cost.drawn.push_back(FrameCost(e, display, true, 12));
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
    // The two scenes in turn, round after round, so a busy moment of the machine falls on both.
    Cost rigs, parts;
    std::vector<double> logicRatio, drawnRatio;
    for (int round = 0; round < 5; ++round) {
        Round(e, *display, "VehicleCharacters", rigs);
        Round(e, *display, "VehicleGallery", parts);
        logicRatio.push_back(rigs.logic.back() / parts.logic.back());
        drawnRatio.push_back(rigs.drawn.back() / parts.drawn.back());
    }
    auto ms = [](const std::vector<double>& v) { return bench::SpreadOf(v).median * 1e3; };
    std::printf("sixteen vehicles, 1280x720, median of 5 paired rounds (ms a frame)\n");
    std::printf("                     logic     drawn\n");
    std::printf("  rigged characters %7.3f  %8.3f\n", ms(rigs.logic), ms(rigs.drawn));
    std::printf("  still parts       %7.3f  %8.3f\n", ms(parts.logic), ms(parts.drawn));
    std::printf("  characters / parts: logic %.1f x, drawn %.1f x\n", bench::SpreadOf(logicRatio).median,
                bench::SpreadOf(drawnRatio).median);
    return 0;
}
