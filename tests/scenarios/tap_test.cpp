// The test scene "TapTest" through the real runner: a scripted tap on the car sounds the tap clip and
// then the car's reaction; the language chosen with --lang decides the table that is read and logged.
// A scene missing from the content's boot fails them, with a note.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/runner.hpp"

using namespace testing_support;

namespace {

struct TapRun {
    RunResult result;
    std::vector<nlohmann::json> events;
};

// Runs the scene once in a scratch directory named after the case, which also holds the script,
// event log and preferences. At 60 frames a second the tap at 1 s falls on frame 60, so 90 frames
// leave about half a second for the reaction. The exit code is left for the caller to check.
TapRun RunTapTest(const std::string& name, const std::string& language) {
    auto dir = ScratchDir("taptest-" + name);
    auto script = dir / "tap.txt", events = dir / "events.jsonl";
    WriteText(script, "at 1 tap 0.5 0.5\n");
    TapRun run;
    run.result =
        RunVroom({"--headless", "--scene", "TapTest", "--frames", "90", "--lang", language, "--script",
                  script.string(), "--events", events.string(), "--prefs", (dir / "prefs.json").string()},
                 dir);
    run.events = ReadEvents(events);
    return run;
}

// True whenever the runner's message about the missing scene is absent, even if the run failed in
// another way, so the tests check the exit code next.
bool Registered(const TapRun& run) {
    return run.result.stderrText.find("no scene named 'TapTest'") == std::string::npos;
}

bool LoggedInfo(const TapRun& run, const std::string& part) {
    // The kind of event is tested first, so msg is read only from log events.
    for (auto& e : run.events)
        if (e["ev"] == "log" && e["level"] == "info" &&
            e["msg"].get<std::string>().find(part) != std::string::npos)
            return true;
    return false;
}

}  // namespace

TEST(TapTestScenario, ATapSoundsTheTapClipThenTheCarReacts) {
    TapRun run = RunTapTest("tap", "English");
    ASSERT_TRUE(Registered(run)) << "the scene TapTest is not registered (content/boot/content.cpp)";
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;
    // Positions in the event list, with -1 for not seen yet; they give an order even to events of
    // the same frame.
    int tapAt = -1, reactionAt = -1;
    for (int i = 0; i < static_cast<int>(run.events.size()); ++i) {
        auto& e = run.events[static_cast<size_t>(i)];
        if (tapAt < 0 && e["ev"] == "audio" && e["clip"] == "Sounds/FX/tap") {
            tapAt = i;
            EXPECT_EQ(e["group"], "GUI");
            EXPECT_NEAR(e["t"].get<double>(), 1.0, 0.05);
        } else if (tapAt >= 0 && reactionAt < 0 &&
                   ((e["ev"] == "log" && e["msg"].get<std::string>().find("TapTest: the car hops") == 0) ||
                    (e["ev"] == "audio" && e["object"] == "Car"))) {
            reactionAt = i;
        }
    }
    ASSERT_GE(tapAt, 0) << "no tap sound";
    // Also fails when no reaction came, since -1 is never above a found tap's index.
    EXPECT_GT(reactionAt, tapAt) << "the reaction follows the tap sound";
}

TEST(TapTestScenario, TheLanguageDecidesTheTableThatIsLogged) {
    struct {
        const char* language;
        const char* table;
        // A piece of text expected in the log, showing that the table's content was read as well
        // as its path chosen. Klingon is expected to fall back to the table without a language
        // suffix.
        const char* sample;
    } cases[] = {{"Russian", "Localization/Localization_Russian.xml", "Выйти"},
                 {"Klingon", "Localization/Localization.xml", "quit the game"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.language);
        TapRun run = RunTapTest(c.language, c.language);
        ASSERT_TRUE(Registered(run)) << "the scene TapTest is not registered (content/boot/content.cpp)";
        ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;
        EXPECT_TRUE(LoggedInfo(run, std::string("texts from ") + c.table));
        EXPECT_TRUE(LoggedInfo(run, c.sample));
    }
}
