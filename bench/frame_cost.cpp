// What a frame of the game costs headless at 1280 x 720, per screen: the game's logic alone (each frame
// timed: median and 99th percentile), the heap allocations of a logic frame and of a drawn frame (every
// operator new counted, after the screen's first second), and a drawn frame against one full-screen
// textured quad (SDL's software rasteriser in both), paired in interleaved rounds. Then the start-up, in
// wall-clock time from main: to the first frame, to an interactive main menu, and the worst start-up frame
// of our own work (logic and frame building; SDL's filling of pixels left out). drawn_ms and
// fullscreen_quad_ms are the two sides of the drawn frame's ratio, in CPU milliseconds. After the figures,
// a verdict line for each target; the exit status is non-zero when one is over. Runs without arguments.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/alloc_count.hpp"
#include "bench/bench_support.hpp"
#include "bench/screens.hpp"
#include "engine/render/detail/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_events.hpp"

namespace {

using bench::CpuSeconds;
using bench::WallSeconds;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kLogicP99Limit = 0.1, kLogicAllocLimit = 0, kDrawnAllocLimit = 10;

// From main (t0) to an interactive main menu, every frame drawn as in a window.
void Startup(bench::Game& game, double t0) {
    game.Start();
    std::vector<double> own;
    double firstFrame = 0, menu = 0;
    for (int frame = 0; frame < 600 && menu == 0; ++frame) {
        const double f0 = CpuSeconds();
        game.Frame(false);
        engine::Renderer* r = engine::Renderer::current();
        // A window draws every frame: build it (ours), then let SDL fill it (not ours).
        if (r) r->BuildFrame();
        const double b1 = CpuSeconds();
        own.push_back((b1 - f0) * 1e3);
        if (r) {
            r->Submit(r->lastList());
            r->Finish();
        }
        if (frame == 0) firstFrame = (WallSeconds() - t0) * 1e3;
        if (engine::World::Get().FindByName("CardsButton") && engine::UiEventDispatcher::inputEnabled())
            menu = (WallSeconds() - t0) * 1e3;
    }
    bench::Report("startup", "first_frame_ms", firstFrame);
    bench::Report("startup", "menu_ms", menu);
    bench::Spread worst = bench::SpreadOf(own);
    bench::Report("startup", "startup_worst_frame_ms", worst.max);
}

// One full-screen textured quad, the yardstick of a drawn frame.
engine::DrawList FullScreenQuad(const std::shared_ptr<engine::Texture>& picture) {
    engine::DrawList list;
    list.BeginPass(nullptr, true, engine::Color::Black());
    int* idx = nullptr;
    int base = 0;
    engine::DrawListVertex* v = list.Append(picture, engine::BlendMode::Alpha, 4, 6, &idx, &base);
    const float w = kWidth, h = kHeight;
    v[0] = {0, 0, 255, 255, 255, 255, 0, 0};
    v[1] = {w, 0, 255, 255, 255, 255, 1, 0};
    v[2] = {w, h, 255, 255, 255, 255, 1, 1};
    v[3] = {0, h, 255, 255, 255, 255, 0, 1};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) idx[i] = base + quad[i];
    return list;
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// drawnLimit: the most a drawn frame may cost in full-screen quads (0: not held to one). moving: also the
// drawn frame while the screen plays on (a logic frame before each, not timed), in the same quads.
void Screen(bench::Game& game, const std::string& scene, double drawnLimit, bench::Verdicts& verdicts,
            bool moving = false) {
    std::vector<double> logic, logicAllocs;
    logic.reserve(600);
    logicAllocs.reserve(600);
    const std::string logicLabel = scene + ".logic", drawnLabel = scene + ".drawn";
    for (int i = 0; i < 600; ++i) {
        const uint64_t a0 = bench::Allocations();
        bench::TraceAllocations(logicLabel.c_str());
        const double t0 = CpuSeconds();
        game.Frame(false);
        logic.push_back((CpuSeconds() - t0) * 1e3);
        bench::TraceAllocations(nullptr);
        logicAllocs.push_back(static_cast<double>(bench::Allocations() - a0));
        if (bench::TracingWanted())
            std::fprintf(stderr, "frame %s %d %.4f %.0f\n", logicLabel.c_str(), i, logic.back(),
                         logicAllocs.back());
    }
    const bench::Spread logicSpread = bench::SpreadOf(logic);
    bench::Report(scene, "logic_ms", logicSpread, true);
    bench::Report(scene, "allocs_per_logic_frame", bench::SpreadOf(logicAllocs));
    game.Frames(60, true);  // the first second of drawing makes the screen's pictures
    std::vector<double> drawnAllocs;
    drawnAllocs.reserve(60);
    for (int i = 0; i < 60; ++i) {
        const uint64_t a0 = bench::Allocations();
        bench::TraceAllocations(drawnLabel.c_str());
        game.Frame(true);
        bench::TraceAllocations(nullptr);
        drawnAllocs.push_back(static_cast<double>(bench::Allocations() - a0));
    }
    bench::Report(scene, "allocs_per_drawn_frame", bench::SpreadOf(drawnAllocs));

    engine::Renderer* r = engine::Renderer::current();
    auto picture = engine::Texture::Create(kWidth, kHeight, engine::Color(0.4f, 0.7f, 1));
    // One pixel short of opaque: the yardstick stays a blended quad, as it was before opaque pictures were
    // copied instead.
    picture->pixels()[3] = 254;
    picture->Touch();
    const engine::DrawList quad = FullScreenQuad(picture);
    r->RenderFrame();  // pictures and uploads ready
    r->Submit(quad);
    r->Finish();
    std::vector<double> ratios, drawnMs, quadMs;
    const int rounds = 11, frames = 6;
    auto time = [&](auto&& f) {
        const double t0 = CpuSeconds();
        for (int i = 0; i < frames; ++i) f();
        return (CpuSeconds() - t0) / frames;
    };
    auto drawn = [&] {
        r->RenderFrame();
        r->Finish();
    };
    auto yardstick = [&] {
        r->Submit(quad);
        r->Finish();
    };
    for (int k = 0; k < rounds; ++k) {
        double a, b;
        if (k % 2 == 0) {
            a = time(drawn);
            b = time(yardstick);
        } else {
            b = time(yardstick);
            a = time(drawn);
        }
        ratios.push_back(b > 0 ? a / b : 0);
        drawnMs.push_back(a * 1e3);
        quadMs.push_back(b * 1e3);
    }
    const bench::Spread fill = bench::SpreadOf(ratios);
    bench::Report(scene, "drawn_vs_fullscreen_quad", fill);
    bench::Report(scene, "drawn_ms", bench::SpreadOf(drawnMs));
    bench::Report(scene, "fullscreen_quad_ms", bench::SpreadOf(quadMs));
    bench::Report(scene, "overdraw", engine::FrameBuilder::Overdraw(r->lastList(), kWidth, kHeight));
    if (moving) {
        std::vector<double> movingRatios, movingMs;
        auto played = [&] {
            double spent = 0;
            for (int i = 0; i < frames; ++i) {
                game.Frame(false);
                const double t0 = CpuSeconds();
                r->RenderFrame();
                r->Finish();
                spent += CpuSeconds() - t0;
            }
            return spent / frames;
        };
        for (int k = 0; k < rounds; ++k) {
            double a, b;
            if (k % 2 == 0) {
                a = played();
                b = time(yardstick);
            } else {
                b = time(yardstick);
                a = played();
            }
            movingRatios.push_back(b > 0 ? a / b : 0);
            movingMs.push_back(a * 1e3);
        }
        bench::Report(scene, "moving_vs_fullscreen_quad", bench::SpreadOf(movingRatios));
        bench::Report(scene, "moving_drawn_ms", bench::SpreadOf(movingMs));
    }
    verdicts.AtMost(scene, "logic_ms_p99", logicSpread.p99, kLogicP99Limit);
    verdicts.AtMost(scene, "allocs_per_logic_frame", Mean(logicAllocs), kLogicAllocLimit);
    verdicts.AtMost(scene, "allocs_per_drawn_frame", Mean(drawnAllocs), kDrawnAllocLimit);
    if (drawnLimit > 0) verdicts.AtMost(scene, "drawn_vs_fullscreen_quad", fill.median, drawnLimit);
}

double FolderMiB(const std::string& dir) {
    std::error_code ec;
    double bytes = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) bytes += static_cast<double>(it->file_size(ec));
    return bytes / (1024.0 * 1024.0);
}

}  // namespace

int main() {
    const double t0 = WallSeconds();
    bench::Verdicts verdicts;
    auto reached = [&](bool ok, bench::Game& game, const std::string& scene, double drawnLimit,
                       bool moving = false) {
        if (ok) {
            Screen(game, scene, drawnLimit, verdicts, moving);
        } else {
            std::fprintf(stderr, "frame_cost: cannot reach %s\n", scene.c_str());
            verdicts.Missing(scene, "logic_ms_p99", kLogicP99Limit);
        }
        return ok;
    };
    {
        bench::Game game(kWidth, kHeight);
        Startup(game, t0);
        game.Frames(120);  // the menu settles
        reached(true, game, "main_menu", 6);
        reached(bench::ToFindSame(game), game, "find_the_same", 6);
        bench::BackToMain(game);
        if (reached(game.ToCards(), game, "card_tablet", 6))
            reached(game.ToPlay("Taxi"), game, "play_taxi", 6);
    }
    {
        bench::Game game(kWidth, kHeight);
        if (reached(game.ToMainMenu() && bench::ToJigsaw(game) && bench::FillBubbles(game, 80) > 0, game,
                    "jigsaw_bubbles", 10, true))
            reached(bench::ToRigs(game), game, "vehicle_characters", 0);  // a showcase: its fill is not held
    }
    bench::Report("all", "peak_memory_mib", bench::PeakMemoryMiB());
    bench::Report("all", "data_mib", FolderMiB(bench::DataDir()));
    verdicts.Print();
    return verdicts.Exit();
}
