// A small software-drawn world for renderer and interface tests: an engine with a headless display.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/detail/renderer.hpp"

namespace testing_render {

struct SoftwareScene {
    explicit SoftwareScene(int w = 64, int h = 48)
        : engine([&] {
              engine::EngineConfig c;
              c.width = w;
              c.height = h;
              c.dataDir = VROOM_DATA_DIR;
              return c;
          }()),
          display(engine::Display::CreateHeadless(engine)) {}

    // Runs one frame that draws, and reads its picture back.
    void Draw() {
        engine.SetRenderThisFrame(true);
        engine.Step(1.0 / 60);
        engine.SetRenderThisFrame(false);
        engine::Renderer::current()->ReadPixels(width, height, rgba);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    // RGBA at x from the left, y from the bottom.
    uint32_t Pixel(int x, int y) const {
        size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
        return uint32_t(rgba[i]) << 24 | uint32_t(rgba[i + 1]) << 16 | uint32_t(rgba[i + 2]) << 8 |
               rgba[i + 3];
    }
    uint64_t Hash() const {
        uint64_t h = 1469598103934665603ull;
        for (uint8_t b : rgba) h = (h ^ b) * 1099511628211ull;
        return h;
    }

    engine::Engine engine;
    std::unique_ptr<engine::Display> display;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace testing_render
