#include "engine/core/log.hpp"

#include <cstdio>
#if defined(__ANDROID__)
#include <android/log.h>
#endif

#include "engine/core/event_log.hpp"

namespace engine {

namespace {
bool g_quiet = false;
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

void Log::Write(LogLevel level, std::string_view msg) {
    if (!g_quiet) {
#if defined(__ANDROID__)
        // An app's standard error goes nowhere; logcat shows these under the tag "vroom".
        const int priority = level == LogLevel::Error     ? ANDROID_LOG_ERROR
                             : level == LogLevel::Warning ? ANDROID_LOG_WARN
                                                          : ANDROID_LOG_INFO;
        __android_log_print(priority, "vroom", "%.*s", static_cast<int>(msg.size()), msg.data());
#else
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(msg.size()), msg.data());
#endif
    }
    EventLog::Get().Write("log", Json{{"level", LevelName(level)}, {"msg", std::string(msg)}});
}

}  // namespace engine
