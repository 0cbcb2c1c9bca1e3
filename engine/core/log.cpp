/*
 * Sends a message to the platform's diagnostic output and to the event log, tagged with a
 * subsystem cut from the writer's source path. Quiet mode and the standard error level hold back
 * diagnostic output only; counting and the event log sit outside those checks. The path helpers
 * share one search for the layer folder, so a path and its subsystem agree on where the layer
 * starts.
 */
#include "engine/core/log.hpp"

#include <array>
#include <cstdio>
#if defined(__ANDROID__)
#include <android/log.h>
#endif

#include "engine/core/event_log.hpp"

namespace engine {

namespace {
bool g_quiet = false;
LogLevel g_stderrLevel = LogLevel::Warning;
// Indexed by LogLevel's numeric value, so a new level needs a slot here as well as a case in
// LevelName.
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
constexpr std::array<std::string_view, 5> kLayers = {"engine/", "game/", "content/", "app/", "bench/"};

// Where the last layer folder starts in FILE, or npos: a checkout may itself sit below a folder "game".
size_t LayerStart(std::string_view file) {
    size_t best = std::string_view::npos;
    for (std::string_view layer : kLayers) {
        for (size_t at = file.find(layer); at != std::string_view::npos; at = file.find(layer, at + 1)) {
            // A match must begin a path component, so "myengine/" does not count. In
            // "/home/game/src/engine/core/log.cpp" the matches are at 6 and 15, and 15 wins.
            if ((at == 0 || file[at - 1] == '/') && (best == std::string_view::npos || at > best)) best = at;
        }
    }
    return best;
}
}  // namespace

std::string_view SourcePath(std::string_view file) {
    size_t at = LayerStart(file);
    if (at == std::string_view::npos) return file;
    // Tests mirror the layers: keep their own folder in the place.
    constexpr std::string_view kTests = "tests/";
    // "/src/tests/game/flow/a.cpp" gives "tests/game/flow/a.cpp", not the path of the file it
    // mirrors.
    if (at >= kTests.size() && file.substr(at - kTests.size(), kTests.size()) == kTests) at -= kTests.size();
    return file.substr(at);
}

std::string_view Subsystem(std::string_view file) {
    size_t at = LayerStart(file);
    if (at == std::string_view::npos) return {};
    // "engine/rig/rig.cpp" leaves "rig/rig.cpp" and so "rig"; "app/main.cpp" leaves no further
    // folder, so the result is empty.
    std::string_view rest = file.substr(file.find('/', at) + 1);
    size_t folderEnd = rest.find('/');
    return folderEnd == std::string_view::npos ? std::string_view{} : rest.substr(0, folderEnd);
}

void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}

void Log::SetStderrLevel(LogLevel lowest) {
    g_stderrLevel = lowest;
}

long Log::Count(LogLevel level) {
    return g_counts[static_cast<int>(level)];
}

void Log::Write(LogLevel level, std::string_view msg, const char* file) {
    std::string_view sys = Subsystem(file ? file : "");
    ++g_counts[static_cast<int>(level)];
    if (!g_quiet) {
#if defined(__ANDROID__)
        // An app's standard error goes nowhere; logcat shows these under the tag "vroom", every level
        // (logcat filters by level itself).
        const int priority = level == LogLevel::Error     ? ANDROID_LOG_ERROR
                             : level == LogLevel::Warning ? ANDROID_LOG_WARN
                                                          : ANDROID_LOG_INFO;
        __android_log_print(priority, "vroom", "%.*s%s%.*s", static_cast<int>(sys.size()), sys.data(),
                            sys.empty() ? "" : ": ", static_cast<int>(msg.size()), msg.data());
#else
        // Relies on LogLevel being declared from least to most severe.
        if (level >= g_stderrLevel)
            std::fprintf(stderr, "[%s] %.*s%s%.*s\n", LevelName(level), static_cast<int>(sys.size()),
                         sys.data(), sys.empty() ? "" : ": ", static_cast<int>(msg.size()), msg.data());
#endif
    }
    Json fields{{"level", LevelName(level)}, {"msg", std::string(msg)}};
    if (!sys.empty()) fields["sys"] = std::string(sys);
    EventLog::Get().Write("log", fields);
}

}  // namespace engine
