// The screen (the window's drawable area, or the headless picture) in pixels.
#pragma once

#include "engine/core/placement.hpp"

namespace engine {

// A phone-like density: headless runs, and windows whose display does not tell its own.
inline constexpr float kDefaultDpi = 160.0f;

struct ScreenState {
    int width = 1280, height = 720;
    float dpi = kDefaultDpi;
};

class Screen {
  public:
    static int width() { return s_.width; }
    static int height() { return s_.height; }
    // Pixels per inch of the window's display as SDL reports it (the device's own on a phone), so
    // that sizes on screen can be checked in millimetres.
    static float dpi() { return s_.dpi; }
    static float Millimetres(float pixels) { return pixels / s_.dpi * 25.4f; }
    static void Set(int w, int h, float dpi = kDefaultDpi) {
        if (w != s_.width || h != s_.height) PlacementChanged();
        s_ = {w, h, dpi > 0 ? dpi : kDefaultDpi};
    }

  private:
    using State = ScreenState;
    static inline State s_{};
};

}  // namespace engine
