#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/prefs.hpp"
#include "tests/support/runner.hpp"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The runner started in the background, its output thrown away; the caller kills it.
pid_t Start(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        if (!freopen("/dev/null", "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(127);
        std::vector<std::string> command = RunnerCommand();
        command.insert(command.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : command) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Pause and resume every other frame: each pause saves the preference file.
std::string PauseStorm() {
    std::string s;
    char line[64];
    for (int f = 36; f < 600; f += 2) {
        std::snprintf(line, sizeof line, "at %.4f pause\nat %.4f resume\n", f / 60.0, (f + 1) / 60.0);
        s += line;
    }
    return s;
}

}  // namespace

// The game killed at random moments while it saves, again and again on the same file: the file is always
// a whole one (the old or the new save), a relaunch reads it without a warning and clears what the
// killed saves left behind.
class KillDuringSave : public testing::TestWithParam<int> {};

TEST_P(KillDuringSave, TheFileIsAlwaysWholeAndARelaunchReadsItQuietly) {
    auto dir = ScratchDir("kill-save-" + std::to_string(GetParam()));
    WriteText(dir / "storm.txt", PauseStorm());
    const fs::path prefs = dir / "p.json";
    std::mt19937 rng(static_cast<unsigned>(GetParam()));
    // Wall time after the start: the run boots in a few tenths of a second, then saves about 200 times a
    // second until it ends by itself near one second.
    std::uniform_int_distribution<int> killAfterMs(250, 900);
    int killedWhileRunning = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t pid = Start({"--headless", "--frames", "600", "--script", (dir / "storm.txt").string(),
                           "--prefs", prefs.string()});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
        killedWhileRunning += kill(pid, SIGKILL) == 0;
        int status = 0;
        waitpid(pid, &status, 0);

        if (fs::exists(prefs)) {
            auto read = engine::PrefStore::FromJsonText(ReadText(prefs));
            EXPECT_TRUE(read) << read.error();
        }
        // Long enough for the player record to open the store (half a second of boot).
        auto r = RunVroom({"--headless", "--frames", "45", "--prefs", prefs.string(), "--events",
                           (dir / "relaunch.jsonl").string()},
                          dir);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        int saves = 0;
        for (auto& e : ReadEvents(dir / "relaunch.jsonl")) {
            EXPECT_FALSE(e["ev"] == "log" && e["level"] != "info") << e.dump();
            saves += e["ev"] == "prefs" && e["action"] == "save";
        }
        EXPECT_GE(saves, 1) << "the relaunch got as far as its first save";
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().rfind(".p.json.tmp-", 0), std::string::npos)
                << "left behind: " << entry.path();
    }
    EXPECT_GE(killedWhileRunning, 4) << "most kills must land while the game runs";
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillDuringSave, testing::Values(1, 2));
