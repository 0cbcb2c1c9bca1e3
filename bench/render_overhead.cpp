// What our renderer costs over the bare submission of the same triangles, in the game's own screens. The
// target is tiny (64 x 36), so SDL's software rasteriser fills almost no pixels and what is left is
// submission on both sides. Every ratio comes from paired rounds interleaved in this one run, so a busy
// moment of the machine falls on both sides alike:
// - moving_vs_sdl (the headline): the screen plays on; the game steps (not timed), our renderer draws the
//   frame (frame builder, then the SDL submitter), the game steps again and the very triangles ours sent
//   are sent again straight to SDL, so each side comes right after the game's logic, as in a window.
// - renderer_vs_sdl: nothing moves between the frames, so the builder keeps its list (the order of the two
//   sides swapped every round).
// - rebuilt_vs_sdl: the same still frame with its list made afresh, as when everything moved at once.
// builder_ms, kept_builder_ms, moving_builder_ms and submit_ms time the halves apart. After the figures, a
// verdict line for each target (moving frames <= 1.2 x, the rigged vehicles <= 1.5 x, still frames
// <= 1.1 x); the exit status is non-zero when one is over. Runs without arguments.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "bench/screens.hpp"
#include "engine/render/detail/renderer.hpp"

namespace {

using bench::CpuSeconds;

constexpr int kWidth = 64, kHeight = 36;
constexpr int kRounds = 21, kFrames = 40, kMovingFrames = 10;
constexpr double kStillLimit = 1.1;

template <class F>
double SecondsPerFrame(F&& f) {
    double t0 = CpuSeconds();
    for (int i = 0; i < kFrames; ++i) f();
    return (CpuSeconds() - t0) / kFrames;
}

template <class F>
double Seconds(F&& f) {
    const double t0 = CpuSeconds();
    f();
    return CpuSeconds() - t0;
}

void Measure(bench::Game& game, const std::string& scene, double movingLimit, bench::Verdicts& verdicts) {
    engine::Renderer* r = engine::Renderer::current();
    r->RenderFrame();  // pictures, uploads and buffers ready, as in any steady frame
    r->Finish();

    auto ours = [&] {
        r->RenderFrame();
        r->Finish();
    };
    auto bare = [&] {
        r->ReplayCaptured();
        r->Finish();
    };
    // The back-end calls of the list last drawn, kept for the bare side (not timed).
    auto capture = [&] {
        r->SetCapture(true);
        r->Submit(r->lastList());
        r->SetCapture(false);
        r->Finish();
    };

    // The screen playing on.
    std::vector<double> moving, movingMs, movingBareMs, movingBuildMs;
    for (int k = 0; k < kRounds; ++k) {
        double a = 0, b = 0;
        for (int i = 0; i < kMovingFrames; ++i) {
            game.Frame();
            a += Seconds(ours);
            capture();
            game.Frame();  // the bare side, too, comes right after the game's logic
            b += Seconds(bare);
        }
        moving.push_back(b > 0 ? a / b : 0);
        movingMs.push_back(a * 1e3 / kMovingFrames);
        movingBareMs.push_back(b * 1e3 / kMovingFrames);
        for (int i = 0; i < kMovingFrames; ++i) {
            game.Frame();
            movingBuildMs.push_back(Seconds([&] { r->BuildFrame(); }) * 1e3);
        }
    }

    // Still frames.
    r->RenderFrame();
    r->Finish();
    capture();
    const engine::Renderer::Stats stats = r->stats();
    auto rebuilt = [&] {
        r->ForgetFrame();
        r->RenderFrame();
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
    const bench::Spread movingSpread = bench::SpreadOf(moving), still = bench::SpreadOf(ratios);
    bench::Report(scene, "moving_vs_sdl", movingSpread);
    bench::Report(scene, "renderer_vs_sdl", still);
    bench::Report(scene, "rebuilt_vs_sdl", bench::SpreadOf(rebuiltRatios));
    bench::Report(scene, "moving_renderer_ms", bench::SpreadOf(movingMs));
    bench::Report(scene, "moving_bare_sdl_ms", bench::SpreadOf(movingBareMs));
    bench::Report(scene, "moving_builder_ms", bench::SpreadOf(movingBuildMs));
    bench::Report(scene, "renderer_ms", bench::SpreadOf(oursMs));
    bench::Report(scene, "bare_sdl_ms", bench::SpreadOf(bareMs));
    bench::Report(scene, "builder_ms", bench::SpreadOf(buildMs));
    bench::Report(scene, "kept_builder_ms", bench::SpreadOf(keepMs));
    bench::Report(scene, "submit_ms", bench::SpreadOf(submitMs));
    bench::Report(scene, "triangles", stats.triangles);
    bench::Report(scene, "draw_calls", stats.drawCalls);
    bench::Report(scene, "drawers", stats.drawers);
    verdicts.AtMost(scene, "moving_vs_sdl", movingSpread.median, movingLimit);
    verdicts.AtMost(scene, "renderer_vs_sdl", still.median, kStillLimit);
}

}  // namespace

int main() {
    bench::Verdicts verdicts;
    auto reached = [&](bool ok, bench::Game& game, const std::string& scene, double movingLimit) {
        if (ok) {
            Measure(game, scene, movingLimit, verdicts);
        } else {
            std::fprintf(stderr, "render_overhead: cannot reach %s\n", scene.c_str());
            verdicts.Missing(scene, "moving_vs_sdl", movingLimit);
        }
        return ok;
    };
    {
        bench::Game game(kWidth, kHeight);
        if (reached(game.ToMainMenu(), game, "main_menu", 1.2)) {
            reached(bench::ToFindSame(game), game, "find_the_same", 1.2);
            bench::BackToMain(game);
            if (reached(game.ToCards(), game, "card_tablet", 1.2))
                reached(game.ToPlay("Taxi"), game, "play_taxi", 1.2);
        }
    }
    {
        bench::Game game(kWidth, kHeight);
        if (reached(game.ToMainMenu() && bench::ToJigsaw(game), game, "jigsaw", 1.2))
            reached(bench::ToRigs(game), game, "vehicle_characters", 1.5);
    }
    verdicts.Print();
    return verdicts.Exit();
}
