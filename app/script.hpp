// The runner's input script: "at T command args" a line (docs/runner.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
    enum class Kind { Tap, Down, Move, Up, Back, Pause, Resume, Quit } kind;
    double time = 0;
    int id = 0;
    float x = 0, y = 0;  // fractions of the screen, y from the bottom
    int line = 0;
};

// Parses the script text; on an error returns nothing and sets error to "LINE: what is wrong".
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string& error);

}  // namespace app
