// The runner's command line (docs/runner.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace app {

struct FrameFile {
    long frame;
    std::string path;
};

struct Options {
    engine::EngineConfig engine;
    bool renderAll = false;
    long frames = -1;       // -1: until quit
    long monkeyEvents = 0;  // --monkey: random input events, then quit
    std::string scriptPath, eventsPath, scene;
    std::vector<FrameFile> screenshots, dumps;
};

// Parses argv; on a bad option returns nothing and sets error to one line of explanation.
// Without --data or --prefs the system's folders apply (engine::Folders).
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace app
