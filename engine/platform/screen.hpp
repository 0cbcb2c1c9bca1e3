// The screen (the window's drawable area, or the headless picture) in pixels.
#pragma once

namespace engine {

struct ScreenState {
    int width = 1280, height = 720;
    float dpi = 160.0f;
};

class Screen {
  public:
    static int width() { return s_.width; }
    static int height() { return s_.height; }
    // Dots per inch; a desktop window reports a phone-like density so that sizes in mm stay sensible.
    static float dpi() { return s_.dpi; }
    static void Set(int w, int h, float dpi = 160.0f) { s_ = {w, h, dpi}; }

  private:
    using State = ScreenState;
    static inline State s_{};
};

}  // namespace engine
