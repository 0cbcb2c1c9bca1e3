// What our renderer costs over the bare submission of the same triangles, in the game's own screens. A
// round draws a run of frames through the renderer (frame builder: walk, cull, sort, project, batch; then
// the SDL submitter) and a run that sends the very triangles of a captured frame straight to SDL, the two
// paired and interleaved (the order swapped every round), so a busy moment of the machine falls on both
// alike. The target is tiny (64 x 36), so SDL's software rasteriser fills almost no pixels and what is
// left is submission on both sides. Nothing moves between the frames, so the renderer keeps its list;
// rebuilt_vs_sdl pairs the same with a list built afresh every frame, as when everything moved, and
// moving_builder_ms times the frame builder over frames of the screen playing on. Prints,
// per scene, the ratio of each round's pair (median, min, max) and the figures of the frame. Runs
// without arguments.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/render/detail/renderer.hpp"
#include "game/jigsaw/CardsPuzzle.hpp"
#include "game/menu/MainMenuHelper.hpp"

namespace {

using bench::CpuSeconds;

constexpr int kWidth = 64, kHeight = 36;
constexpr int kRounds = 21, kFrames = 40;

template <class F>
double SecondsPerFrame(F&& f) {
    double t0 = CpuSeconds();
    for (int i = 0; i < kFrames; ++i) f();
    return (CpuSeconds() - t0) / kFrames;
}

void Measure(bench::Game& game, const std::string& scene) {
    engine::Renderer* r = engine::Renderer::current();
    r->RenderFrame();  // pictures, uploads and buffers ready, as in any steady frame
    r->Finish();
    r->SetCapture(true);
    r->RenderFrame();
    r->SetCapture(false);
    r->Finish();
    const engine::Renderer::Stats stats = r->stats();

    auto ours = [&] {
        r->RenderFrame();
        r->Finish();
    };
    auto rebuilt = [&] {
        r->ForgetFrame();
        r->RenderFrame();
        r->Finish();
    };
    auto bare = [&] {
        r->ReplayCaptured();
        r->Finish();
    };
    auto build = [&] {
        r->ForgetFrame();
        r->BuildFrame();
    };
    auto keep = [&] { r->BuildFrame(); };
    auto submit = [&] {
        r->Submit(r->lastList());
        r->Finish();
    };
    std::vector<double> ratios, rebuiltRatios, oursMs, bareMs, buildMs, keepMs, submitMs;
    for (int k = 0; k < kRounds; ++k) {
        double a, b, c;
        if (k % 2 == 0) {
            a = SecondsPerFrame(ours);
            b = SecondsPerFrame(bare);
            c = SecondsPerFrame(rebuilt);
        } else {
            c = SecondsPerFrame(rebuilt);
            b = SecondsPerFrame(bare);
            a = SecondsPerFrame(ours);
        }
        ratios.push_back(b > 0 ? a / b : 0);
        rebuiltRatios.push_back(b > 0 ? c / b : 0);
        oursMs.push_back(a * 1e3);
        bareMs.push_back(b * 1e3);
        buildMs.push_back(SecondsPerFrame(build) * 1e3);
        keepMs.push_back(SecondsPerFrame(keep) * 1e3);
        submitMs.push_back(SecondsPerFrame(submit) * 1e3);
    }
    bench::Report(scene, "renderer_vs_sdl", bench::SpreadOf(ratios));
    bench::Report(scene, "rebuilt_vs_sdl", bench::SpreadOf(rebuiltRatios));
    bench::Report(scene, "renderer_ms", bench::SpreadOf(oursMs));
    bench::Report(scene, "bare_sdl_ms", bench::SpreadOf(bareMs));
    bench::Report(scene, "builder_ms", bench::SpreadOf(buildMs));
    bench::Report(scene, "kept_builder_ms", bench::SpreadOf(keepMs));
    bench::Report(scene, "submit_ms", bench::SpreadOf(submitMs));
    // Frames as they come while the screen plays: the game steps (undrawn), then the frame is built; what
    // stayed still is put in the list again as it was.
    std::vector<double> movingMs;
    for (int k = 0; k < kRounds * 4; ++k) {
        game.Frame();
        double t0 = CpuSeconds();
        r->BuildFrame();
        movingMs.push_back((CpuSeconds() - t0) * 1e3);
    }
    bench::Report(scene, "moving_builder_ms", bench::SpreadOf(movingMs));
    bench::Report(scene, "triangles", stats.triangles);
    bench::Report(scene, "draw_calls", stats.drawCalls);
    bench::Report(scene, "drawers", stats.drawers);
}

// The scattered 4 x 4 jigsaw over the menu's scenery.
bool ToJigsaw(bench::Game& game) {
    if (!game.ToMainMenu()) return false;
    auto helpers = engine::FindAll<game::MainMenuHelper>();
    if (helpers.empty()) return false;
    helpers.front()->GoToBuildPuzzleLevel();
    game.Frames(30);
    auto levels = engine::FindAll<game::CardsPuzzle>();
    if (levels.empty()) return false;
    levels.front()->puzzleDimm = 4;
    levels.front()->StartLevel();
    game.Frames(150);  // zoomed, blown apart and scattered
    return true;
}

}  // namespace

int main() {
    {
        bench::Game game(kWidth, kHeight);
        if (!game.ToMainMenu()) return 1;
        Measure(game, "main_menu");
        if (!game.ToCards()) return 1;
        Measure(game, "card_tablet");
        if (!game.ToPlay("Taxi")) return 1;
        Measure(game, "play_taxi");
    }
    bench::Game game(kWidth, kHeight);
    if (!ToJigsaw(game)) return 1;
    Measure(game, "jigsaw");
    return 0;
}
