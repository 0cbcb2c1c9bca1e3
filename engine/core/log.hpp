// Diagnostic lines: to standard error and, as "log" events, to the event log.
// Every line carries its subsystem the same way: the folder of the source file that wrote it, below its
// layer (engine/rig/... is "rig", game/flow/... is "flow"), as the event's "sys" field and as the prefix
// on standard error. The message text itself is left exactly as written.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    static void Info(std::string_view msg, const char* file = __builtin_FILE()) {
        Write(LogLevel::Info, msg, file);
    }
    static void Warning(std::string_view msg, const char* file = __builtin_FILE()) {
        Write(LogLevel::Warning, msg, file);
    }
    static void Error(std::string_view msg, const char* file = __builtin_FILE()) {
        Write(LogLevel::Error, msg, file);
    }
    static void Write(LogLevel level, std::string_view msg, const char* file = __builtin_FILE());
    // Quiet keeps standard error clean (tests); the event log still gets every line.
    static void SetQuiet(bool quiet);
    // Standard error shows lines from this level up: warnings and errors by default, information too
    // with the runner's --verbose, errors only with --quiet. The event log still gets every line.
    static void SetStderrLevel(LogLevel lowest);
    // Lines written at a level since the start of the process (long runs report their errors).
    static long Count(LogLevel level);
};

// FILE from the layer folder on ("engine/rig/rig.cpp"), whatever the build's source path.
std::string_view SourcePath(std::string_view file);
// The subsystem of a source file: the folder below its layer ("rig"), or "" outside the layers.
std::string_view Subsystem(std::string_view file);

}  // namespace engine
