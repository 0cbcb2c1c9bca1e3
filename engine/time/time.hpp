// Frame time and clocks. The engine advances them once a frame; headless runs advance the real-time
// clock virtually (exactly 1/fps a frame), so runs repeat.
#pragma once

namespace engine {

namespace detail {
struct TimeControl;
}

struct TimeState {
    double delta = 1.0 / 60, unscaledDelta = 1.0 / 60, smoothDelta = 1.0 / 60;
    double fixedDelta = 0.02, maxDelta = 1.0 / 3;
    double time = 0, unscaledTime = 0, realtime = 0, timeScale = 1;
    double fixedAccumulator = 0;
    long frame = 0;
    bool inFixed = false;
};

class Time {
  public:
    static double deltaTime() { return s_.delta; }  // scaled, capped at maximumDeltaTime
    static double unscaledDeltaTime() { return s_.unscaledDelta; }
    static double smoothDeltaTime() { return s_.smoothDelta; }
    static double fixedDeltaTime() { return s_.fixedDelta; }
    static double time() { return s_.time; }  // scaled game time since start-up
    static double unscaledTime() { return s_.unscaledTime; }
    static double realtime() { return s_.realtime; }
    static double timeScale() { return s_.timeScale; }
    static void SetTimeScale(double s) { s_.timeScale = s < 0 ? 0 : s; }
    static long frameCount() { return s_.frame; }
    static double maximumDeltaTime() { return s_.maxDelta; }
    static bool inFixedStep() { return s_.inFixed; }

    using State = TimeState;

  private:
    friend struct detail::TimeControl;
    static inline State s_{};
};

}  // namespace engine
