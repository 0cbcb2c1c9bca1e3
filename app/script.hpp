// The runner's input script: "at T command args" a line (docs/runner.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/error_policy.hpp"

namespace app {

struct ScriptCommand {
    enum class Kind { Tap, Down, Move, Up, Back, Pause, Resume, Quit, Step, App } kind;
    // What "app" does: one application event alone, applied before the frame as a window's events are.
    enum class AppAction { Pause, Resume, Focus, Unfocus };
    double time = 0;
    int id = 0;
    float x = 0, y = 0;  // fractions of the screen, y from the bottom; pixels when `pixels`
    bool pixels = false;
    double step = 0;  // "step": the frame time in seconds
    AppAction app = AppAction::Pause;
    int line = 0;
};

// The script's commands, or the first fault as "LINE: what is wrong".
engine::Result<std::vector<ScriptCommand>> ParseScript(const std::string& text);

}  // namespace app
