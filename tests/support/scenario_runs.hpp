// The one way scenario tests run the game: a script for some frames, with tree dumps and screenshots at
// given frames and the event log, in one scratch folder; and what the run wrote, read back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/runner.hpp"

namespace testing_support {

// One run: its script (none when empty) for `frames` frames, with the options that make it differ.
struct RunPlan {
    std::string script = {};
    int frames = 0;
    std::vector<int> dumps = {};  // tree dumps at the end of these frames
    std::vector<int> shots = {};  // screenshots of these frames (ShotPath)
    std::optional<int> seed = {};
    std::string size = {}, lang = {}, scene = {};  // the runner's own defaults when empty
    std::vector<std::string> extra = {};           // any further options
    bool expectExit0 = true;                       // a run that must end normally (most do)
};

// What a run wrote: its exit and output, and the dumps by frame (a frame the run never reached is missing).
struct RunOutput {
    RunResult result;
    std::map<int, nlohmann::json> dumps;

    // The dump of a frame, or an empty object.
    nlohmann::json Dump(int frame) const {
        auto it = dumps.find(frame);
        return it == dumps.end() ? nlohmann::json::object() : it->second;
    }
};

inline std::filesystem::path DumpPath(const std::filesystem::path& dir, int frame) {
    return dir / ("d" + std::to_string(frame) + ".json");
}
inline std::filesystem::path ShotPath(const std::filesystem::path& dir, int frame) {
    return dir / ("shot" + std::to_string(frame) + ".png");
}

// Runs plan headless in dir: the script in dir/s.txt, the event log in dir/e.jsonl, the preference file
// in dir/prefs.json (emptied by the game at every launch anyway), dumps and shots named by frame.
inline RunOutput RunScenario(const std::filesystem::path& dir, const RunPlan& plan) {
    std::vector<std::string> args{"--headless", "--frames", std::to_string(plan.frames), "--events",
                                  (dir / "e.jsonl").string()};
    if (!plan.script.empty()) {
        WriteText(dir / "s.txt", plan.script);
        args.insert(args.end(), {"--script", (dir / "s.txt").string()});
    }
    if (plan.seed) args.insert(args.end(), {"--seed", std::to_string(*plan.seed)});
    if (!plan.size.empty()) args.insert(args.end(), {"--size", plan.size});
    if (!plan.lang.empty()) args.insert(args.end(), {"--lang", plan.lang});
    if (!plan.scene.empty()) args.insert(args.end(), {"--scene", plan.scene});
    for (int f : plan.dumps) {
        std::filesystem::remove(DumpPath(dir, f));
        args.insert(args.end(), {"--dump", std::to_string(f) + ":" + DumpPath(dir, f).string()});
    }
    for (int f : plan.shots) {
        std::filesystem::remove(ShotPath(dir, f));
        args.insert(args.end(), {"--screenshot", std::to_string(f) + ":" + ShotPath(dir, f).string()});
    }
    args.insert(args.end(), plan.extra.begin(), plan.extra.end());
    RunOutput out;
    out.result = RunVroom(args, dir);
    if (plan.expectExit0) {
        EXPECT_EQ(out.result.exitCode, 0) << out.result.stderrText;
    }
    for (int f : plan.dumps)
        if (std::filesystem::exists(DumpPath(dir, f)))
            out.dumps[f] = nlohmann::json::parse(ReadText(DumpPath(dir, f)));
    return out;
}

// The event log of the last run in dir: events of one kind, log lines by the start of their text, errors.
inline std::vector<nlohmann::json> EventsOf(const std::filesystem::path& dir, const std::string& ev) {
    std::vector<nlohmann::json> out;
    for (nlohmann::json& e : ReadEvents(dir / "e.jsonl"))
        if (e["ev"] == ev) out.push_back(e);
    return out;
}

// The runs of one scenario test in one scratch folder, all with the same seed, times in seconds.
class ScenarioRuns {
  public:
    explicit ScenarioRuns(const std::string& name, std::optional<int> seed = std::nullopt, int fps = 60)
        : dir(ScratchDir(name)), seed_(seed), fps_(fps) {}

    const std::filesystem::path dir;

    // Runs plan with this test's seed (unless plan has its own).
    RunOutput Play(RunPlan plan) const {
        if (!plan.seed) plan.seed = seed_;
        return RunScenario(dir, plan);
    }
    // Runs the script for `seconds` (with any extra options); returns the dumps taken at each of the given
    // times.
    std::vector<nlohmann::json> Run(const std::string& script, double seconds,
                                    const std::vector<double>& dumpsAt,
                                    const std::vector<std::string>& extra = {}) const {
        std::vector<int> frames;
        for (double t : dumpsAt) frames.push_back(Frame(t));
        RunOutput out = Play({.script = script, .frames = Frame(seconds), .dumps = frames, .extra = extra});
        std::vector<nlohmann::json> dumps;
        for (int f : frames) dumps.push_back(out.Dump(f));
        return dumps;
    }
    std::vector<nlohmann::json> Events(const std::string& ev) const { return EventsOf(dir, ev); }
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
    int Frame(double seconds) const { return static_cast<int>(seconds * fps_); }

  private:
    std::optional<int> seed_;
    int fps_;
};

// A run at seed 5 and a screen size: the dumps of the frames asked for, an empty object for a frame the
// run never reached.
inline std::map<int, nlohmann::json> SeededDumps(const std::filesystem::path& dir, const std::string& script,
                                                 int frames, const std::vector<int>& dumps,
                                                 const std::string& size) {
    RunOutput run =
        RunScenario(dir, {.script = script, .frames = frames, .dumps = dumps, .seed = 5, .size = size});
    std::map<int, nlohmann::json> out;
    for (int f : dumps) out[f] = run.Dump(f);
    return out;
}

// Runs the script headless at the screen size (with any extra options) and returns the tree dumps of the
// given frames (ascending).
inline std::map<int, nlohmann::json> DumpsAt(const std::filesystem::path& dir, const std::string& size,
                                             const std::string& script, const std::vector<int>& frames,
                                             const std::vector<std::string>& extra = {}) {
    return RunScenario(
               dir,
               {.script = script, .frames = frames.back() + 2, .dumps = frames, .size = size, .extra = extra})
        .dumps;
}

}  // namespace testing_support
