// The runner's command line (docs/runner.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/error_policy.hpp"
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
    std::string scriptPath, eventsPath, scene, recordPath;
    std::vector<FrameFile> screenshots, dumps;
};

// Parses argv: the options, or one line of explanation for a bad one.
// Without --data or --prefs the system's folders apply (engine::Folders).
engine::Result<Options> ParseOptions(const std::vector<std::string>& args);

}  // namespace app
