// A recording of a run's input as a runner script (docs/runner.md, "--record"): every raw touch and key
// as the input phase first sees it, the application events, and each frame's time step, so that the
// headless runner replays the run to the same event log.
#pragma once

#include <deque>
#include <string>

#include "engine/input/input.hpp"

namespace app {

class Recorder {
  public:
    // keepSeconds 0 keeps the whole run; otherwise only its last keepSeconds (a window's rolling record).
    Recorder(std::string header, double keepSeconds);

    // Before each frame: its clock and its length. Application events and quits told since the last
    // frame (a window's events) belong to this one.
    void Frame(double now, double dt);
    void Input(const engine::RawInput& e);
    void App(const char* action, bool duringFrame);
    void Quit();

    // Writes the script, the run's end with a quit when `ended`. Allocates nothing, so that a fatal
    // signal's handler may call it. False when the file cannot be written.
    bool Write(const char* path, bool ended) const;

  private:
    enum class Kind { Step, Down, Move, Up, Back, Pause, Resume, App, Quit };
    struct Entry {
        double t;
        Kind kind;
        int id = 0;
        float x = 0, y = 0;
        double dt = 0;
        const char* word = "";  // Kind::App: the application event
    };
    void Add(Entry e);

    std::string header_;
    double keep_;
    double now_ = 0, lastDt_ = -1;
    std::deque<Entry> entries_;
    std::deque<Entry> between_;     // told before the frame they belong to
    Entry cutStep_{0, Kind::Step};  // the step in effect where a rolling record begins
    double cutAt_ = 0;
};

}  // namespace app
