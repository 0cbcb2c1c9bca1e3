#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/prefs.hpp"
#include "tests/support/child.hpp"
#include "tests/support/runner.hpp"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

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

constexpr const char* kTempPrefix = ".p.json.tmp-";

bool HasTempFile(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(kTempPrefix, 0) == 0) return true;
    return false;
}

// Watches a folder for the temporary files a save writes; waits for the n-th one to appear.
class SaveWatch {
  public:
    explicit SaveWatch(const fs::path& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, dir.c_str(), IN_CREATE);
    }
    ~SaveWatch() {
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // False when the child `pid` ends first, or the time is up.
    bool WaitForSave(int n, pid_t pid, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        alignas(inotify_event) char buf[4096];
        while (seen_ < n) {
            if (std::chrono::steady_clock::now() > until || HasEnded(pid)) return false;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 5) <= 0) continue;
            ssize_t got = read(fd_, buf, sizeof buf);
            for (char* at = buf; got > 0 && at < buf + got;) {
                auto* e = reinterpret_cast<inotify_event*>(at);
                if (e->len && std::string(e->name).rfind(kTempPrefix, 0) == 0) ++seen_;
                at += sizeof(inotify_event) + e->len;
            }
        }
        return true;
    }

  private:
    int fd_;
    int seen_ = 0;
};

}  // namespace

// The game killed while it saves, again and again on the same file: the file is always a whole one (the
// old or the new save), a relaunch reads it without a warning and clears what the killed saves left
// behind. Two kinds of kill take turns. One follows the appearance of a save's temporary file at once; a
// temporary file still there after it proves it landed while the game was writing. The other is the
// system's own, in the middle of a write: with a file size limit below the save's size, the write that
// crosses it ends the game (SIGXFSZ), wherever the store writes.
class KillDuringSave : public testing::TestWithParam<int> {};

TEST_P(KillDuringSave, TheFileIsAlwaysWholeAndARelaunchReadsItQuietly) {
    auto dir = ScratchDir("kill-save-" + std::to_string(GetParam()));
    WriteText(dir / "storm.txt", PauseStorm());
    const fs::path prefs = dir / "p.json";
    std::mt19937 rng(static_cast<unsigned>(GetParam()));
    // Which save of the run is cut short: the storm saves about 280 times.
    std::uniform_int_distribution<int> killAtSave(1, 120);
    constexpr int kLandedWanted = 4, kMaxRounds = 16;
    int landed = 0, rounds = 0;
    for (; rounds < kMaxRounds && (rounds < 6 || landed < kLandedWanted); ++rounds) {
        SCOPED_TRACE("round " + std::to_string(rounds));
        const std::vector<std::string> storm = {
            "--headless", "--frames",    "600", "--script", (dir / "storm.txt").string(),
            "--prefs",    prefs.string()};
        int status = 0;
        if (rounds % 2 == 0) {
            SaveWatch watch(dir);
            ASSERT_TRUE(watch.ok());
            pid_t pid = StartVroom(storm);
            ASSERT_GT(pid, 0);
            bool saving = watch.WaitForSave(killAtSave(rng), pid, std::chrono::seconds(60));
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            if (saving && WIFSIGNALED(status) && HasTempFile(dir)) ++landed;
        } else {
            std::error_code ec;
            const auto size = static_cast<rlim_t>(fs::exists(prefs) ? fs::file_size(prefs, ec) : 64);
            const rlim_t cut = std::uniform_int_distribution<rlim_t>(1, size > 1 ? size - 1 : 1)(rng);
            pid_t pid = StartVroom(storm, "/dev/null", [cut] {
                const rlimit fileSize{cut, cut}, noCore{0, 0};
                setrlimit(RLIMIT_FSIZE, &fileSize);
                setrlimit(RLIMIT_CORE, &noCore);
            });
            ASSERT_GT(pid, 0);
            waitpid(pid, &status, 0);
            if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) ++landed;
        }

        if (fs::exists(prefs)) {
            auto read = engine::PrefStore::FromJsonText(ReadText(prefs));
            EXPECT_TRUE(read) << "a damaged save: " << read.error();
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
        EXPECT_FALSE(HasTempFile(dir)) << "the relaunch leaves no temporary file behind";
    }
    EXPECT_GE(landed, kLandedWanted) << "of " << rounds
                                     << " kills, too few landed while the game was writing its save";
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillDuringSave, testing::Values(1, 2),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
