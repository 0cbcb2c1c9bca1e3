// Runs the real runner (build/vroom) for scenario tests and reads back what it wrote.
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
    int exitCode = -1;
    std::string stderrText;
};

// A fresh folder for one test's files.
inline std::filesystem::path ScratchDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("vroom-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The runner's command: the runner itself, or in a cross build the emulator and then the runner.
inline std::vector<std::string> RunnerCommand() {
    if (std::string(VROOM_RUNNER_EMULATOR).empty()) return {VROOM_RUNNER};
    return {VROOM_RUNNER_EMULATOR, VROOM_RUNNER};
}

// Runs the runner in dir; without a --prefs of the test's own, the preference file stays in dir too.
inline RunResult RunVroom(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    std::string cmd = "SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null";
    for (const std::string& part : RunnerCommand()) cmd += " " + Quote(part);
    if (std::find(args.begin(), args.end(), "--prefs") == args.end())
        cmd += " --prefs " + Quote((dir / "prefs.json").string());
    for (auto& a : args) cmd += " " + Quote(a);
    auto err = dir / "stderr.txt";
    cmd += " 2>" + Quote(err.string()) + " >/dev/null";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream f(err);
    std::stringstream ss;
    ss << f.rdbuf();
    r.stderrText = ss.str();
    return r;
}

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& p) {
    std::vector<nlohmann::json> out;
    std::ifstream f(p);
    std::string line;
    while (std::getline(f, line))
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

inline void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
}

}  // namespace testing_support
