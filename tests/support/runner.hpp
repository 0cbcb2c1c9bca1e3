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

#include "tests/support/scratch_dirs.hpp"

namespace testing_support {

struct RunResult {
    int exitCode = -1;
    std::string stderrText;
    std::string stdoutText;
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A built program's command for the shell: the program itself, or in a cross build the emulator and
// then the program.
inline std::string BuiltProgram(const std::string& program) {
    if (std::string(VROOM_RUNNER_EMULATOR).empty()) return Quote(program);
    return Quote(VROOM_RUNNER_EMULATOR) + " " + Quote(program);
}

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Runs the runner in dir; without a --prefs of the test's own, the preference file stays in dir too.
// How a run may differ: further NAME=value words before the command (a later one wins), another copy
// of the runner, a working folder of its own.
struct RunSetting {
    std::string env;
    std::string runner = VROOM_RUNNER;
    std::filesystem::path cwd;
};

inline RunResult RunVroom(const std::vector<std::string>& args, const std::filesystem::path& dir,
                          const RunSetting& setting = {}) {
    std::string cmd = setting.cwd.empty() ? "" : "cd " + Quote(setting.cwd.string()) + " && ";
    cmd += "SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null " + setting.env + " " + BuiltProgram(setting.runner);
    if (std::find(args.begin(), args.end(), "--prefs") == args.end())
        cmd += " --prefs " + Quote((dir / "prefs.json").string());
    for (auto& a : args) cmd += " " + Quote(a);
    auto err = dir / "stderr.txt", out = dir / "stdout.txt";
    cmd += " 2>" + Quote(err.string()) + " >" + Quote(out.string());
    int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.stderrText = ReadText(err);
    r.stdoutText = ReadText(out);
    return r;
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
