#include "engine/core/log.hpp"

#include <cstdio>

#include "engine/core/event_log.hpp"

namespace engine {

namespace {
bool g_quiet = false;
long g_counts[3] = {0, 0, 0};
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}
}  // namespace

void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}

long Log::Count(LogLevel level) {
    return g_counts[static_cast<int>(level)];
}

void Log::Write(LogLevel level, std::string_view msg) {
    ++g_counts[static_cast<int>(level)];
    if (!g_quiet) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(msg.size()), msg.data());
    }
    EventLog::Get().Write("log", Json{{"level", LevelName(level)}, {"msg", std::string(msg)}});
}

}  // namespace engine
