// The monkey: seeded random input for long runs (docs/runner.md, "--monkey"). A fast toddler: taps, often
// aimed at the buttons and tappable things on screen, several fingers, moves, long holds, the back key,
// pause and resume; at the parental gate it sometimes reads the question and taps the right answer, as a
// grown-up would. It checks the game as it goes (one instance of every service, a consistent pop-up
// stack) and logs what it finds wrong as errors.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/engine.hpp"

namespace app {

class Monkey {
  public:
    Monkey(long events, uint64_t seed);

    // Before a frame: this frame's input. Application events wait for the frame's input phase.
    void Feed();
    void ApplyAppEvents(engine::Engine& e);
    // After a frame: the checks, every so often.
    void Check(long frame);
    // All events fed and the last fingers lifted.
    bool done() const { return fed_ >= events_ && held_.empty() && !paused_; }

    long fed() const { return fed_; }
    long faults() const { return faults_; }
    long gateAnswers() const { return gateAnswers_; }
    long quits() const { return quits_; }
    void CountQuit() { ++quits_; }
    // The screens it has seen, in words: "cards", "findsame", "jigsaw", "main", "options", "play".
    std::string ScreensSeen() const;

  private:
    struct Held {
        int id;
        long framesLeft;
        engine::Vec2 at;
    };
    void Down(int id, engine::Vec2 at, long holdFrames);
    void Back();
    void Fault(const std::string& what);
    void NoteScreen();
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    long Frames(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng_); }
    engine::Vec2 Anywhere();
    bool Aimed(engine::Vec2& at);
    bool GateAnswer(engine::Vec2& at);
    bool IsDown(int id) const;

    long events_, fed_ = 0, faults_ = 0, gateAnswers_ = 0, quits_ = 0;
    std::mt19937_64 rng_;
    std::vector<Held> held_;
    bool paused_ = false, pauseNow_ = false, resumeNow_ = false;
    long pausedFrames_ = 0;
    std::vector<std::string> reported_;
    std::set<std::string> screens_;
};

}  // namespace app
