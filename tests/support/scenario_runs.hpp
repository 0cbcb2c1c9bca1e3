// The runs of one scenario test in one scratch folder: a script run for some seconds with tree dumps at
// given times, and the event log of the last run read back.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/runner.hpp"

namespace testing_support {

class ScenarioRuns {
  public:
    ScenarioRuns(const std::string& name, int seed, int fps = 60)
        : dir(ScratchDir(name)), seed_(seed), fps_(fps) {}

    const std::filesystem::path dir;

    // Runs the script for `seconds` (with any extra options); returns the dumps taken at each of the given
    // times.
    std::vector<nlohmann::json> Run(const std::string& script, double seconds,
                                    const std::vector<double>& dumpsAt,
                                    const std::vector<std::string>& extra = {}) {
        WriteText(dir / "s.txt", script);
        std::vector<std::string> args = {"--headless",
                                         "--frames",
                                         std::to_string(Frame(seconds)),
                                         "--seed",
                                         std::to_string(seed_),
                                         "--script",
                                         (dir / "s.txt").string(),
                                         "--events",
                                         (dir / "e.jsonl").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        for (size_t i = 0; i < dumpsAt.size(); ++i)
            args.insert(args.end(), {"--dump", std::to_string(Frame(dumpsAt[i])) + ":" + DumpPath(i)});
        RunResult r = RunVroom(args, dir);
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        std::vector<nlohmann::json> dumps;
        for (size_t i = 0; i < dumpsAt.size(); ++i)
            dumps.push_back(nlohmann::json::parse(ReadText(DumpPath(i))));
        return dumps;
    }
    std::vector<nlohmann::json> Events(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (nlohmann::json& e : ReadEvents(dir / "e.jsonl"))
            if (e["ev"] == ev) out.push_back(e);
        return out;
    }
    // Log lines whose text starts with prefix.
    std::vector<nlohmann::json> Logs(const std::string& prefix) const {
        std::vector<nlohmann::json> out;
        for (nlohmann::json& e : Events("log"))
            if (e["msg"].get<std::string>().rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    int Errors() const {
        int n = 0;
        for (nlohmann::json& e : Events("log")) n += e["level"] == "error";
        return n;
    }

  private:
    int Frame(double seconds) const { return static_cast<int>(seconds * fps_); }
    std::string DumpPath(size_t i) const { return (dir / ("d" + std::to_string(i) + ".json")).string(); }
    int seed_, fps_;
};

// Runs the script headless at the screen size (with any extra options) and returns the tree dumps of the
// given frames (ascending).
inline std::map<int, nlohmann::json> DumpsAt(const std::filesystem::path& dir, const std::string& size,
                                             const std::string& script, const std::vector<int>& frames,
                                             const std::vector<std::string>& extra = {}) {
    WriteText(dir / "s.txt", script);
    std::vector<std::string> args{"--headless",
                                  "--frames",
                                  std::to_string(frames.back() + 2),
                                  "--size",
                                  size,
                                  "--script",
                                  (dir / "s.txt").string(),
                                  "--prefs",
                                  (dir / "p.json").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    for (int f : frames) {
        args.push_back("--dump");
        args.push_back(std::to_string(f) + ":" + (dir / (std::to_string(f) + ".json")).string());
    }
    RunResult r = RunVroom(args, dir);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    std::map<int, nlohmann::json> out;
    for (int f : frames) out[f] = nlohmann::json::parse(ReadText(dir / (std::to_string(f) + ".json")));
    return out;
}

}  // namespace testing_support
