// The runner's command line (docs/runner.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/error_policy.hpp"
#include "engine/core/log.hpp"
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
    // --verbose / --quiet: the lowest level standard error shows (the event log keeps every level).
    engine::LogLevel stderrLevel = engine::LogLevel::Warning;
    bool help = false, version = false;  // print the usage or the version and stop
};

// The usage text --help prints.
std::string Usage();

// Parses argv: the options, or one line of explanation for a bad one.
// Without --data or --prefs the fields stay empty: ApplyDefaultFolders fills them.
engine::Result<Options> ParseOptions(const std::vector<std::string>& args);
// The system's folders (engine::Folders) for what the command line left out; asked only then, since the
// preference folder is created on asking (and may warn, so the log level is set first).
void ApplyDefaultFolders(Options& options);

}  // namespace app
