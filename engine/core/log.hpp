// Diagnostic lines: to standard error and, as "log" events, to the event log.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
    static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
    static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, std::string_view msg);
    // Quiet keeps standard error clean (tests); the event log still gets every line.
    static void SetQuiet(bool quiet);
    // Lines written at a level since the start of the process (long runs report their errors).
    static long Count(LogLevel level);
};

}  // namespace engine
