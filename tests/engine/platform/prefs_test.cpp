/*
 * Checks the preference store from single values up to whole engine runs: typed values are set in
 * memory, reach the JSON file only on a save, and are read back by a second PrefStore on the same
 * path. Results are judged by the file's text, by the reloaded values and by counting lines in the
 * captured event log. Later tests go through the static Prefs calls, which work on the store of
 * the running Engine, and one kills a child process while it keeps saving.
 */
#include "engine/platform/prefs.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "tests/support/runner.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testing_support::ReadText;

// Binary mode and the string_view's length keep bytes such as zeros as they are. The stream closes
// on return, so the file is complete when a store opens it.
void WriteAll(const fs::path& p, std::string_view text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
}

// Each test starts with an empty captured log and a scratch folder, so event counts and directory
// listings cover that test alone.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testing_support::ScratchDir("prefs");
        file = dir / "prefs.json";
        Log::SetQuiet(true);
        EventLog::Get().SetCapture(true);
        EventLog::Get().ClearCaptured();
    }
    void TearDown() override {
        EventLog::Get().SetCapture(false);
        EventLog::Get().ClearCaptured();
        Log::SetQuiet(false);
        fs::remove_all(dir);
    }
    // Counts lines, not occurrences: each line adds 0 or 1. The needle is matched against the raw
    // JSON text, so it depends on the order and spacing of the fields in the log.
    int CountEvents(std::string_view needle) const {
        int n = 0;
        for (const auto& l : EventLog::Get().Lines()) n += l.find(needle) != std::string::npos;
        return n;
    }
    int Warnings() const { return CountEvents(R"("level":"warning")"); }

    fs::path dir, file;
};

TEST_F(PrefsTest, SavesTheFirmFormatAndReadsItBack) {
    PrefStore s(file.string());
    s.SetString("9e107d9d372bb6826bd81d3542a419d6", "Привет");
    s.SetInt("isPauseLocked", 0);
    s.SetFloat("EnvVol", -8.0f);
    s.SetFloat("tiny", 0.1f);
    ASSERT_TRUE(s.Save());

    // Parsed with the JSON library and not with PrefStore, so that a mistake made alike in writing
    // and reading cannot hide. Each entry is an object whose single key names the type.
    auto j = nlohmann::json::parse(ReadText(file));
    EXPECT_EQ(j["9e107d9d372bb6826bd81d3542a419d6"], nlohmann::json({{"string", "Привет"}}));
    EXPECT_EQ(j["isPauseLocked"], nlohmann::json({{"int", 0}}));
    EXPECT_EQ(j["EnvVol"], nlohmann::json({{"float", -8.0}}));

    PrefStore back(file.string());
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetString("9e107d9d372bb6826bd81d3542a419d6"), "Привет");
    // The default of 7 differs from the stored 0, which proves that the value was found.
    EXPECT_EQ(back.GetInt("isPauseLocked", 7), 0);
    EXPECT_EQ(back.GetFloat("EnvVol"), -8.0f);
    EXPECT_EQ(back.GetFloat("tiny"), 0.1f);  // floats survive the text form exactly
    EXPECT_EQ(CountEvents(R"("ev":"prefs","action":"save")"), 1);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PrefStore s;
    s.SetInt("n", 3);
    // No conversion between types: an int read as a string or a float gives the caller's default.
    EXPECT_EQ(s.GetString("n", "d"), "d");
    EXPECT_EQ(s.GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(s.GetInt("absent", -4), -4);
    s.SetString("n", "now text");  // a set replaces the type as well
    EXPECT_EQ(s.GetInt("n", 9), 9);
    EXPECT_TRUE(s.HasKey("n"));
    s.DeleteKey("n");
    EXPECT_FALSE(s.HasKey("n"));
}

TEST_F(PrefsTest, RefusesWhatTheFileCannotHold) {
    PrefStore s;
    s.SetFloat("f", 1.0f);
    // A refused set leaves the earlier value in place, so "f" still reads 1.0 below.
    s.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    s.SetFloat("g", std::numeric_limits<float>::infinity());
    s.SetString("bad", "\xff\xfe");
    // Keys are checked like values: "\xc0\x80" is not valid UTF-8. Together with NaN, infinity and
    // the bad string this makes four warnings, and "f" stays the only entry.
    s.SetInt("\xc0\x80", 1);
    EXPECT_EQ(s.GetFloat("f"), 1.0f);
    EXPECT_EQ(s.size(), 1u);
    EXPECT_EQ(Warnings(), 4);
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStoreAndSaveCreatesFolders) {
    fs::path deep = dir / "a" / "b" / "prefs.json";
    PrefStore s(deep.string());
    // A missing file counts as a successful load, unlike a damaged one, and gives no warning.
    EXPECT_TRUE(s.Load());
    EXPECT_EQ(s.size(), 0u);
    s.SetInt("k", 1);
    ASSERT_TRUE(s.Save());
    EXPECT_TRUE(fs::is_regular_file(deep));
    EXPECT_EQ(Warnings(), 0);
    // The folders it made are the user's alone, as the system's preference folder is; one that was
    // there keeps its mode.
    const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(dir / "a"), fs::perms::owner_all);
    EXPECT_EQ(mode(dir / "a" / "b"), fs::perms::owner_all);
    // Read access for the group makes this mode differ from the one given to new folders, so a
    // save that reset it would be seen.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    PrefStore beside((dir / "prefs.json").string());
    beside.SetInt("k", 1);
    ASSERT_TRUE(beside.Save());
    EXPECT_EQ(mode(dir), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(PrefsTest, DamagedFileWarnsOnceReadsEmptyAndIsKeptUntilSave) {
    // Besides broken JSON, these are well-formed files with wrong content. 3000000000 is beyond
    // the int32 limit of 2147483647, 1e300 fits a double but not a float, and 1e400 fits neither.
    // The case with "ok" has one good entry next to a bad one.
    const std::string cases[] = {
        std::string("\x89\x12\xff\x00garbage\x01", 13),
        "",
        "[1, 2]",
        R"({"a": 1})",
        R"({"a": {"bool": true}})",
        R"({"a": {"int": 1.5}})",
        R"({"a": {"int": 3000000000}})",
        R"({"a": {"int": 1, "float": 2.0}})",
        R"({"a": {"string": 5}})",
        R"({"a": {"float": 1e300}})",
        R"({"a": {"float": 1e400}})",
        R"({"ok": {"int": 1}, "a": {}})",
        "{\"a\": {\"string\": \"\xff\"}}",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EventLog::Get().ClearCaptured();
        WriteAll(file, text);
        PrefStore s(file.string());
        EXPECT_FALSE(s.Load());
        // Loading is all or nothing: even the good entry "ok" is not kept when its neighbour is
        // bad.
        EXPECT_EQ(s.size(), 0u);
        EXPECT_EQ(Warnings(), 1);
        EXPECT_EQ(ReadText(file), text);
        s.SetInt("after", 2);
        EXPECT_EQ(ReadText(file), text);  // changes stay in memory until the game saves
        ASSERT_TRUE(s.Save());
        PrefStore back(file.string());
        EXPECT_TRUE(back.Load());
        EXPECT_EQ(back.GetInt("after"), 2);
    }
}

TEST_F(PrefsTest, DeleteAllIsLoggedAndReachesTheFileOnSave) {
    PrefStore s(file.string());
    s.SetInt("a", 1);
    s.Save();
    s.DeleteAll();
    EXPECT_EQ(CountEvents(R"("ev":"prefs","action":"delete_all")"), 1);
    EXPECT_EQ(s.size(), 0u);
    // A second store reads the file as it is on disk, where "a" remains until the deletion is
    // saved.
    PrefStore before(file.string());
    before.Load();
    EXPECT_TRUE(before.HasKey("a"));
    s.Save();
    PrefStore after(file.string());
    after.Load();
    EXPECT_EQ(after.size(), 0u);
}

TEST_F(PrefsTest, FailedSaveWarnsAndLeavesNoTemporaryFile) {
    fs::create_directories(file);  // the path is a folder: the rename must fail
    PrefStore s(file.string());
    s.SetInt("a", 1);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(CountEvents(R"("action":"save")"), 0);
    // After a failed save the store still counts as changed, so the values are not taken for
    // saved.
    EXPECT_TRUE(s.dirty());
    int entries = 0;
    // The iterator also lists names that begin with a dot, so a leftover temporary file would be
    // counted.
    for (auto& e : fs::directory_iterator(dir)) entries += e.path() != file;
    EXPECT_EQ(entries, 0);
}

TEST_F(PrefsTest, StaleTemporaryFilesGoWhenTheStoreOpens) {
    WriteAll(file, R"({"a": {"int": 1}})");
    // The pattern removed is a dot, the store's file name, ".tmp-" and six characters. The kept
    // names each break one part of it: another file name, no leading dot, or a longer ending.
    const fs::path stale[] = {dir / ".prefs.json.tmp-Ab12Cd", dir / ".prefs.json.tmp-zzzzzz"};
    for (const fs::path& p : stale) WriteAll(p, "{\"half");
    const fs::path kept[] = {dir / ".other.json.tmp-Ab12Cd", dir / "prefs.json.tmp-Ab12Cd",
                             dir / ".prefs.json.tmp-toolongname"};
    for (const fs::path& p : kept) WriteAll(p, "not ours");
    // One being written by another run at this moment: it holds a lock on it.
    fs::path busy = dir / ".prefs.json.tmp-Busy00";
    WriteAll(busy, "{");
    int fd = open(busy.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // A flock belongs to the open file description, so the lock also holds against a separate open
    // of the file by the store in this same process. The busy file's name fits the pattern, so the
    // lock alone keeps it.
    ASSERT_EQ(flock(fd, LOCK_EX), 0);

    PrefStore s(file.string());
    EXPECT_TRUE(s.Load());
    EXPECT_EQ(s.GetInt("a"), 1);
    for (const fs::path& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::exists(busy));
    // Closing releases the lock, so it has to come after the check that the busy file is still
    // there.
    close(fd);
    EXPECT_EQ(Warnings(), 0);
}

namespace {
// Asks for two saves in every frame, to show that requests within a frame are joined.
class SavesTwice : public Component {
    ENGINE_COMPONENT(SavesTwice)
  protected:
    void OnFrame() override {
        Prefs::SetInt("frame", static_cast<int32_t>(Time::frameCount()));
        Prefs::Save();
        Prefs::Save();
    }
};
}  // namespace

TEST_F(PrefsTest, TheSavesOfOneFrameAreOneWrite) {
    EngineConfig config;
    config.prefsPath = file.string();
    Engine e(config);
    GameObject::Create("Saver")->AddComponent<SavesTwice>();
    e.Step(1 / 60.0);
    EXPECT_EQ(CountEvents(R"("action":"save")"), 1);
    PrefStore back(file.string());
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetInt("frame", -1), 0) << "written by the end of the frame";
    // The next frame stores a new frame number and is written once more, which brings the total to
    // two.
    e.Step(1 / 60.0);
    EXPECT_EQ(CountEvents(R"("action":"save")"), 2);
}

// A process killed in the middle of saving leaves either the old or the new file, never a mix.
// The child reports each finished save through a pipe; the kills are spread over the second half of
// one save period, so that some land while the file is being written.
TEST_F(PrefsTest, SurvivesAKillDuringSave) {
    // Every value depends on the generation, so a file mixed from two saves would show. Generation
    // 2, for example, fills all 300 strings with 'c'.
    auto fill = [](PrefStore& s, int generation) {
        for (int i = 0; i < 300; ++i)
            s.SetString("key" + std::to_string(i),
                        std::string(300, static_cast<char>('a' + generation % 26)));
        s.SetInt("generation", generation);
    };
    PrefStore first(file.string());
    fill(first, 0);
    ASSERT_TRUE(first.Save());

    constexpr int kRounds = 12;
    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            // The child would otherwise keep capturing an event for each save in its endless loop.
            EventLog::Get().SetCapture(false);
            PrefStore s(file.string());
            for (int g = 1;; ++g) {
                fill(s, g);
                s.Save();
                char done = 1;
                // _exit ends the child without running the exit handlers and test code it
                // inherited from the parent.
                if (write(pipeFds[1], &done, 1) != 1) _exit(1);
            }
        }
        // With the parent's write end closed, a read returns 0 if the child dies early, instead of
        // waiting forever.
        close(pipeFds[1]);
        using Clock = std::chrono::steady_clock;
        char done;
        // The first byte marks the end of one save and the second the end of the next, so the time
        // between them is one full period.
        ASSERT_EQ(read(pipeFds[0], &done, 1), 1);
        auto t0 = Clock::now();
        ASSERT_EQ(read(pipeFds[0], &done, 1), 1);
        // The wait below runs from about 0.52 of a period in round 0 to about 0.98 in round 11.
        auto period = Clock::now() - t0;
        // The file is written at the end of each period, after the text is built.
        std::this_thread::sleep_for(period * (0.5 + 0.5 * (round + 0.5) / kRounds));
        kill(child, SIGKILL);
        // Waits until the child is really gone, with its files closed, before the store is opened
        // again.
        waitpid(child, nullptr, 0);
        close(pipeFds[0]);

        PrefStore back(file.string());
        ASSERT_TRUE(back.Load()) << "round " << round;
        ASSERT_EQ(back.size(), 301u);
        // Two finished saves were reported before the kill, so the file must hold at least
        // generation 2.
        EXPECT_GE(back.GetInt("generation"), 2);
        std::string expected(300, static_cast<char>('a' + back.GetInt("generation") % 26));
        EXPECT_EQ(back.GetString("key0"), expected);
        EXPECT_EQ(back.GetString("key299"), expected);
    }
    // Leftovers of the killed children must not cause warnings in any round.
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(PrefsTest, TheEnginesStoreIsBoundToEachRun) {
    EngineConfig config;
    config.prefsPath = file.string();
    {
        Engine e(config);
        Prefs::SetInt("lvl", 4);
        Prefs::Save();
    }
    {
        Engine e(config);
        EXPECT_EQ(Prefs::GetInt("lvl"), 4);
        Prefs::SetInt("lvl", 5);  // not saved: the next run must not see it
    }
    {
        Engine e(config);
        // The 5 set by the previous run was never saved, so this run reads the 4 from the file.
        EXPECT_EQ(Prefs::GetInt("lvl"), 4);
        EXPECT_EQ(Prefs::Store().path(), file.string());
    }
}

}  // namespace
