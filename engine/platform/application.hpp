// Application control as the game sees it: quit requests, keep-awake, target frame rate, and the
// application's paused/focused state (the engine turns changes into notifications).
#pragma once

#include <string>

namespace engine {

struct ApplicationState {
    bool quitRequested = false, keepAwake = false, paused = false, focused = true, quitting = false;
    bool headless = true;
    int targetFrameRate = 60;
};

class Application {
  public:
    static void Quit() { s_.quitRequested = true; }
    static bool quitRequested() { return s_.quitRequested; }
    static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
    static int targetFrameRate() { return s_.targetFrameRate; }
    static void SetKeepAwake(bool on) { s_.keepAwake = on; }
    static bool keepAwake() { return s_.keepAwake; }
    static bool isPaused() { return s_.paused; }
    static bool isFocused() { return s_.focused; }
    static bool isQuitting() { return s_.quitting; }
    static bool headless() { return s_.headless; }
    // Shader warm-up has nothing to do here; kept so callers read as they would on a device.
    static void WarmupShaders() {}

    using State = ApplicationState;
    static State& state() { return s_; }
    // Every engine start resets the state; the count tells services bound to one run (the preference
    // store) that a new run began.
    static void Reset() {
        s_ = State{};
        ++runCount_;
    }
    static unsigned long runCount() { return runCount_; }

  private:
    static inline State s_{};
    static inline unsigned long runCount_ = 0;
};

}  // namespace engine
