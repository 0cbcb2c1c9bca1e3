// What the renderer costs over the back-end: one frame of the showcase drawn through the renderer
// (scene walk, sorting, projection, material maths, uv splitting) against the very same triangles sent
// straight to SDL, both in software, headless, side by side in one run.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "bench/bench_support.hpp"
#include "content/showcase/showcase.hpp"
#include "engine/engine.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/detail/renderer.hpp"
#include "engine/scene/scene_manager.hpp"

namespace {

using bench::CpuSeconds;
using bench::DataDir;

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

}  // namespace

int main() {
    engine::EngineConfig config;
    config.dataDir = DataDir();
    engine::Engine eng(config);
    auto display = engine::Display::CreateHeadless(eng);
    content::RegisterShowcase();
    engine::SceneManager::LoadNow("Showcase");
    for (int i = 0; i < 3; ++i) eng.Step(1.0 / 60);

    engine::Renderer* r = engine::Renderer::current();
    r->SetCapture(true);
    r->RenderFrame();  // warms caches (text, uploads) and keeps this frame's back-end calls
    r->SetCapture(false);
    r->Finish();
    const auto triangles = r->stats().triangles;

    const int rounds = 7, frames = 20;
    double viaRenderer = 0, direct = 0;
    // Alternating rounds, so that a busy moment of the machine falls on both sides alike.
    for (int k = 0; k < 2; ++k) {
        viaRenderer = Median(rounds, frames, [&] {
            r->RenderFrame();
            r->Finish();
        });
        direct = Median(rounds, frames, [&] {
            r->ReplayCaptured();
            r->Finish();
        });
    }
    std::printf("render_overhead: %d triangles, %d draw calls at 1280x720 (software)\n", triangles,
                r->stats().drawCalls);
    std::printf("  through the renderer: %.3f ms per frame\n", viaRenderer * 1000);
    std::printf("  straight to SDL:      %.3f ms per frame\n", direct * 1000);
    std::printf("  ratio: %.2f\n", direct > 0 ? viaRenderer / direct : 0.0);
    return 0;
}
