// What the scattered 4 x 4 jigsaw with 70 bubbles costs a frame: the game's logic alone, and our
// renderer (walk, sort, projection, looks, batching) against the bare SDL submission of the very same
// triangles. The renderer comparison draws into a tiny target, so that SDL's rasteriser, which both sides
// share, does not hide what our side costs; a 1280x720 frame is printed beside it for scale.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "content/boot/content.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/detail/renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "game/jigsaw/CardsPuzzle.hpp"
#include "game/jigsaw/PuzzleMenuHolder.hpp"
#include "game/menu/MainMenuHelper.hpp"
#include "game/menu/MainMenuScene.hpp"

namespace {

using bench::CpuSeconds;

template <class F>
double Median(int rounds, int frames, F&& f) {
    std::vector<double> per;
    for (int r = 0; r < rounds; ++r) {
        double t0 = CpuSeconds();
        for (int i = 0; i < frames; ++i) f();
        per.push_back((CpuSeconds() - t0) / frames);
    }
    std::sort(per.begin(), per.end());
    return per[per.size() / 2];
}

struct Result {
    double logic = 0, renderer = 0, direct = 0;
    int triangles = 0, calls = 0, pieces = 0, bubbles = 0;
};

Result Measure(int width, int height, bool alone) {
    engine::EngineConfig config;
    config.width = width;
    config.height = height;
    config.dataDir = bench::DataDir();
    config.prefsPath = (std::filesystem::temp_directory_path() / "vroom-bench-jigsaw-prefs.json").string();
    engine::Engine e(config);
    auto display = engine::Display::CreateHeadless(e);
    content::RegisterAll();
    engine::SceneManager::LoadNow(content::FirstScene());
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) e.Step(1.0 / 60);
    };
    frames(240);  // through the loading screen into the main menu
    Result out;
    auto helpers = engine::FindAll<game::MainMenuHelper>();
    if (helpers.empty()) return out;
    helpers.front()->GoToBuildPuzzleLevel();
    frames(30);
    auto levels = engine::FindAll<game::CardsPuzzle>();
    if (levels.empty()) return out;
    game::CardsPuzzle* level = levels.front();
    level->puzzleDimm = 4;
    level->StartLevel();
    frames(150);  // zoomed, blown apart and scattered
    if (game::MyParticleSystem* bubbles = level->myParticleSystem.get()) {
        bubbles->startLifeRange = {1e6f, 1e6f};
        for (int i = 0; i < 80; ++i) bubbles->SpawnParticle(bubbles->transform().position());
        out.bubbles = static_cast<int>(bubbles->particles.size());
    }
    if (game::CardData* card = level->tapedCard.get())
        if (game::PuzzleMenuHolder* board = card->puzzleMenuHolder.get())
            out.pieces = static_cast<int>(board->Pieces().size());
    frames(120);  // the bubbles grown and rising
    if (alone)    // the main menu's scenery behind the jigsaw left out
        for (game::MainMenuScene* scenery : engine::FindAll<game::MainMenuScene>())
            scenery->gameObject().SetActive(false);

    out.logic = Median(5, 60, [&] { e.Step(1.0 / 60); });
    engine::Renderer* r = engine::Renderer::current();
    r->SetCapture(true);
    r->RenderFrame();
    r->SetCapture(false);
    r->Finish();
    out.triangles = r->stats().triangles;
    out.calls = r->stats().drawCalls;
    for (int k = 0; k < 2; ++k) {  // alternating, so a busy moment of the machine falls on both sides
        out.renderer = Median(7, 20, [&] {
            r->RenderFrame();
            r->Finish();
        });
        out.direct = Median(7, 20, [&] {
            r->ReplayCaptured();
            r->Finish();
        });
    }
    return out;
}

void Print(const char* what, const Result& r) {
    std::printf("%s: %d pieces, %d bubbles, %d triangles in %d draw calls\n", what, r.pieces, r.bubbles,
                r.triangles, r.calls);
    std::printf("  game logic:           %8.3f ms a frame\n", r.logic * 1e3);
    std::printf("  through our renderer: %8.3f ms a frame\n", r.renderer * 1e3);
    std::printf("  bare SDL submission:  %8.3f ms a frame\n", r.direct * 1e3);
    std::printf("  renderer / bare:      %8.2f\n", r.direct > 0 ? r.renderer / r.direct : 0.0);
}

}  // namespace

// One measurement a run (the game's services live for the whole process): the tiny target by default,
// "720" for a full 1280x720 frame, "alone" without the main menu's scenery behind the jigsaw.
int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    bool full = false, alone = false;
    for (int i = 1; i < argc; ++i) {
        full = full || std::string(argv[i]) == "720";
        alone = alone || std::string(argv[i]) == "alone";
    }
    std::string what = std::string("jigsaw 4x4 scattered") + (alone ? " alone" : " over the menu's scenery") +
                       (full ? ", 1280x720" : ", tiny 32x18 target");
    Print(what.c_str(), full ? Measure(1280, 720, alone) : Measure(32, 18, alone));
    return 0;
}
