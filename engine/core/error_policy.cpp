/*
 * Words a failed check as one error line for the log, then ends the program or returns to the
 * caller, depending on the kind of check.
 */
#include "engine/core/error_policy.hpp"

#include <cstdlib>
#include <string>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {
std::string Where(const char* condition, const char* file, int line) {
    return std::string(condition) + " at " + std::string(SourcePath(file)) + ":" + std::to_string(line);
}
}  // namespace

void AssertFailed(const char* condition, const char* file, int line) {
    Log::Write(LogLevel::Error, "assertion failed: " + Where(condition, file, line), file);
    // Must come before the abort, which runs no destructors or exit handlers.
    EventLog::Get().Close();
    std::abort();
}

void AssertFailedOnce(bool& logged, const char* condition, const char* file, int line) {
    if (logged) return;
    // Set before writing, so a failure at the same place during the logging returns at once.
    logged = true;
    Log::Write(LogLevel::Error, "assertion failed: " + Where(condition, file, line), file);
}

void CheckFailed(const char* condition, const char* file, int line) {
    Log::Write(LogLevel::Error, "check failed: " + Where(condition, file, line), file);
}

}  // namespace engine
