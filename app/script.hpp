// The runner's input script: "at T command args" a line (docs/runner.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/error_policy.hpp"

namespace app {

struct ScriptCommand {
    enum class Kind { Tap, Down, Move, Up, Back, Pause, Resume, Quit } kind;
    double time = 0;
    int id = 0;
    float x = 0, y = 0;  // fractions of the screen, y from the bottom
    int line = 0;
};

// The script's commands, or the first fault as "LINE: what is wrong".
engine::Result<std::vector<ScriptCommand>> ParseScript(const std::string& text);

}  // namespace app
