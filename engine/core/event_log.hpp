// The event log: one JSON object a line ({"t", "f", "ev", ...fields}) for tests outside the game.
// Process-wide; the engine binds its clock so every line carries the real-time clock and frame number.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"

namespace engine {

class EventLog {
  public:
    static EventLog& Get();

    // Opens FILE for writing; false (and the log stays closed) when it cannot be created.
    bool Open(const std::string& path);
    void Close();
    // Keeps lines in memory as well (tests read them back with Lines()).
    void SetCapture(bool on) { capture_ = on; }
    const std::vector<std::string>& Lines() const { return lines_; }
    void ClearCaptured() { lines_.clear(); }

    void BindClock(std::function<double()> realtime, std::function<long()> frame);
    // Whether a line written now goes anywhere: frequent writers skip building their fields when not.
    bool writing() const { return file_ || capture_; }
    void Write(std::string_view ev, const Json& fields);

  private:
    std::FILE* file_ = nullptr;
    bool capture_ = false;
    std::vector<std::string> lines_;
    std::function<double()> realtime_;
    std::function<long()> frame_;
};

}  // namespace engine
