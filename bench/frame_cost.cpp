// What a frame of the game costs headless at 1280 x 720, per screen: the game's logic alone (each frame
// timed, median and 99th percentile), and a drawn frame against one full-screen textured quad (SDL's
// software rasteriser in both), paired in interleaved rounds. Then the start-up: to the first frame, to an
// interactive main menu, and the worst start-up frame of our own work (logic and frame building; SDL's
// filling of pixels left out), the process's peak memory and the data folder's size. Runs without
// arguments; gates nothing.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/render/detail/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_events.hpp"

namespace {

using bench::CpuSeconds;

constexpr int kWidth = 1280, kHeight = 720;

// From before the engine was made (t0) to an interactive main menu, every frame drawn as in a window.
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
        if (frame == 0) firstFrame = (CpuSeconds() - t0) * 1e3;
        if (engine::World::Get().FindByName("CardsButton") && engine::UiEventDispatcher::inputEnabled())
            menu = (CpuSeconds() - t0) * 1e3;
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

void Screen(bench::Game& game, const std::string& scene) {
    std::vector<double> logic;
    for (int i = 0; i < 600; ++i) {
        const double t0 = CpuSeconds();
        game.Frame(false);
        logic.push_back((CpuSeconds() - t0) * 1e3);
    }
    bench::Report(scene, "logic_ms", bench::SpreadOf(logic), true);

    engine::Renderer* r = engine::Renderer::current();
    auto picture = engine::Texture::Create(kWidth, kHeight, engine::Color(0.4f, 0.7f, 1));
    const engine::DrawList quad = FullScreenQuad(picture);
    r->RenderFrame();  // pictures and uploads ready
    r->Submit(quad);
    r->Finish();
    std::vector<double> ratios;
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
    }
    bench::Report(scene, "drawn_vs_fullscreen_quad", bench::SpreadOf(ratios));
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
    const double t0 = CpuSeconds();
    bench::Game game(kWidth, kHeight);
    Startup(game, t0);
    game.Frames(120);  // the menu settles
    Screen(game, "main_menu");
    if (!game.ToCards()) return 1;
    Screen(game, "card_tablet");
    if (!game.ToPlay("Taxi")) return 1;
    Screen(game, "play_taxi");
    bench::Report("all", "peak_memory_mib", bench::PeakMemoryMiB());
    bench::Report("all", "data_mib", FolderMiB(bench::DataDir()));
    return 0;
}
