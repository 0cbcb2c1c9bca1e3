/*
 * Runs the game's runner as a child process and judges it from outside, by its exit code, its
 * error output, its event log and its dumps. The usual path is a scratch folder, perhaps a script
 * written into it, a RunVroom call that returns the finished result, and then the files read back.
 * The signal test starts its child with StartVroom instead, so it must stop and reap that child
 * itself. Expected frame numbers rest on 60 frames a second and expected positions on a 1280 x 720
 * screen. Exit codes are asserted before output files are read, since a failed run may not have
 * written them.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>

#include "tests/support/child.hpp"
#include "tests/support/runner.hpp"

using namespace testing_support;
using nlohmann::json;

TEST(Runner, WritesAValidEventLogAndDump) {
    auto dir = ScratchDir("runner-basic");
    auto r = RunVroom({"--headless", "--frames", "120", "--events", (dir / "e.jsonl").string(), "--dump",
                       "60:" + (dir / "d.json").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto events = ReadEvents(dir / "e.jsonl");
    ASSERT_FALSE(events.empty());
    for (auto& e : events) {
        EXPECT_TRUE(e.contains("t") && e["t"].is_number());
        EXPECT_TRUE(e.contains("f") && e["f"].is_number_integer());
        EXPECT_TRUE(e.contains("ev") && e["ev"].is_string());
    }
    EXPECT_EQ(events.front()["ev"], "scene");
    auto quit = std::find_if(events.begin(), events.end(),
                             [](const json& e) { return e["ev"] == "app" && e["action"] == "quit"; });
    // Must stop the test here, as the next line dereferences the iterator.
    ASSERT_NE(quit, events.end());
    // Frames count from 0, so a run of 120 has frames 0 to 119 and the quit carries the number
    // after them.
    EXPECT_EQ((*quit)["f"], 120) << "after the last frame";
    json dump = json::parse(ReadText(dir / "d.json"));
    EXPECT_EQ(dump["frame"], 60);
    EXPECT_EQ(dump["screen"], json::array({1280, 720}));
    EXPECT_EQ(dump["dpi"], 160) << "a phone-like density unless told";
    // With no objects the loop below would pass without having checked anything.
    ASSERT_FALSE(dump["objects"].empty());
    for (auto& o : dump["objects"]) {
        for (const char* key : {"path", "name", "active", "components", "world", "screen"})
            EXPECT_TRUE(o.contains(key)) << key;
        EXPECT_EQ(o["world"].size(), 3u);
    }
}

TEST(Runner, TheScreenDensityIsTheDevicesToldOne) {
    auto dir = ScratchDir("runner-dpi");
    // Two frames are the shortest run that still has a frame 1 to dump.
    auto r = RunVroom(
        {"--headless", "--frames", "2", "--dpi", "320", "--dump", "1:" + (dir / "d.json").string()}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(json::parse(ReadText(dir / "d.json"))["dpi"], 320);
}

TEST(Runner, ScriptedInputReachesTheGameAndRunsRepeat) {
    auto dir = ScratchDir("runner-script");
    WriteText(dir / "s.txt",
              "# a tap, a drag with a second finger, the back key and a pause\n"
              "at 0.5 tap 0.5 0.5\n"
              "at 1 down 1 0.25 0.75\n"
              "at 1.1 move 1 0.3 0.75\n"
              "\n"
              "at 1.2 up 1\n"
              "at 1.5 back\n"
              "at 2 pause\n"
              "at 2.5 resume\n");
    std::vector<std::string> logs;
    for (int run = 0; run < 2; ++run) {
        auto log = dir / ("e" + std::to_string(run) + ".jsonl");
        auto r = RunVroom({"--headless", "--frames", "200", "--seed", "7", "--script",
                           (dir / "s.txt").string(), "--events", log.string()},
                          dir);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        logs.push_back(ReadText(log));
    }
    // Compares the whole text, so nothing that differs between two runs, such as the clock or the
    // log's own file name, may enter an event.
    EXPECT_EQ(logs[0], logs[1]) << "same seed and script, same log";

    std::vector<json> input, app;
    for (auto& e : ReadEvents(dir / "e0.jsonl")) {
        if (e["ev"] == "input") input.push_back(e);
        if (e["ev"] == "app") app.push_back(e);
    }
    // The script gives six input events in this order: down and up for the tap, then down, move
    // and up for finger 1, then back. The indices below rely on it.
    ASSERT_GE(input.size(), 6u);
    EXPECT_EQ(input[0]["action"], "down");
    // 0.5 s at 60 frames a second is frame 30, and 0.5 of 1280 x 720 is the point (640, 360).
    EXPECT_EQ(input[0]["f"], 30);
    EXPECT_EQ(input[0]["x"], 640.0);
    EXPECT_EQ(input[0]["y"], 360.0);
    EXPECT_EQ(input[1]["action"], "up");
    EXPECT_EQ(input[1]["f"], 31) << "a tap lifts one frame later";
    EXPECT_EQ(input[2]["id"], 1);
    EXPECT_EQ(input[3]["action"], "move");
    EXPECT_EQ(input[5]["action"], "back");
    // Pause and resume each log two events, the second about focus. More may follow, as the end of
    // the run logs an app event too.
    ASSERT_GE(app.size(), 4u);
    EXPECT_EQ(app[0]["action"], "pause");
    EXPECT_EQ(app[0]["f"], 120);
    EXPECT_EQ(app[1]["action"], "unfocus");
    EXPECT_EQ(app[2]["action"], "resume");
    EXPECT_EQ(app[3]["action"], "focus");
}

TEST(Runner, QuitFromTheScriptEndsTheRunNormally) {
    auto dir = ScratchDir("runner-quit");
    WriteText(dir / "s.txt", "at 0.25 quit\n");
    // No --frames is given, so the quit in the script is what ends this run.
    auto r = RunVroom(
        {"--headless", "--script", (dir / "s.txt").string(), "--events", (dir / "e.jsonl").string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    auto events = ReadEvents(dir / "e.jsonl");
    auto quit = std::find_if(events.begin(), events.end(),
                             [](const json& e) { return e["ev"] == "app" && e["action"] == "quit"; });
    ASSERT_NE(quit, events.end());
    // 0.25 s is frame 15; the quit is logged under the next number, 16.
    EXPECT_EQ((*quit)["f"], 16) << "the frame of the request ends, then the game quits";
}

// A headless run stopped from outside (a CI timeout, Ctrl-C) ends as a quit does: quit notifications,
// the save, exit 0.
TEST(Runner, SigtermAndSigintEndAHeadlessRunAsAQuitDoes) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        auto dir = ScratchDir("runner-signal-" + std::to_string(sig));
        const auto log = dir / "e.jsonl";
        pid_t pid = StartVroom({"--headless", "--events", log.string(), "--prefs", (dir / "p.json").string()},
                               (dir / "stderr.txt").string());
        ASSERT_GT(pid, 0);
        // Signalled once the main menu is up (the player record is open by then).
        bool up = WaitFor([&] { return ReadText(log).find(R"("name":"0_MainMenu")") != std::string::npos; },
                          std::chrono::seconds(60));
        kill(pid, sig);
        int status = 0;
        // Polls without blocking so that a child that ignores the signal costs 30 s and not a hung
        // test.
        bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(30));
        if (!ended) {
            // SIGKILL cannot be caught, so the blocking wait after it returns and the child is
            // reaped.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        // The checks come only now, after the child is gone, because a failed ASSERT leaves the
        // test at once.
        ASSERT_TRUE(up);
        ASSERT_TRUE(ended) << "still running after the signal";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 0) << ReadText(dir / "stderr.txt");
        auto events = ReadEvents(log);
        auto quit = std::find_if(events.begin(), events.end(),
                                 [](const json& e) { return e["ev"] == "app" && e["action"] == "quit"; });
        ASSERT_NE(quit, events.end());
        // The search starts at the quit event, so a save made earlier in the run does not count.
        EXPECT_TRUE(std::any_of(quit, events.end(), [](const json& e) {
            return e["ev"] == "prefs" && e["action"] == "save";
        })) << "the quit saves";
    }
}

TEST(Runner, BadOptionsAndScriptsFailWithOneLine) {
    auto dir = ScratchDir("runner-bad");
    // The faulty command stands on the second line, after a good one, so the expected ":2:" shows
    // that the message names the right line. The huge and far scripts do the same with numbers
    // that parse but lie far off the screen.
    WriteText(dir / "bad.txt", "at 1 tap 0.5 0.5\nat 2 jump\n");
    WriteText(dir / "notime.txt", "tap 0.5 0.5\n");
    WriteText(dir / "huge.txt", "at 1 tap 0.5 0.5\nat 2 tap 1e300 -1e300\n");
    WriteText(dir / "far.txt", "at 1 down 1 0.5 0.5\nat 1.5 move 1 10.5 0.5\n");
    std::filesystem::create_directories(dir / "folder");
    const std::string folder = (dir / "folder").string();
    // One refused command line: its arguments, a text that the error output must contain, and an
    // environment setting that only the window case uses.
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
        std::string env = "";
    };
    std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "zero"}, "--frames"},
        {{"--size", "12x"}, "--size"},
        {{"--dpi", "0"}, "--dpi"},
        {{"--dpi", "5000"}, "--dpi"},
        {{"--dpi", "many"}, "--dpi"},
        {{"--fps"}, "needs a value"},
        {{"--screenshot", "x.png"}, "FRAME:FILE"},
        {{"--headless", "--script", (dir / "bad.txt").string()}, ":2: unknown command 'jump'"},
        {{"--headless", "--script", (dir / "notime.txt").string()}, ":1:"},
        {{"--headless", "--script", (dir / "missing.txt").string()}, "cannot read script"},
        // Bounded runs: a case that is not refused must fail, not hang.
        {{"--headless", "--frames", "5", "--script", (dir / "huge.txt").string()}, ":2: "},
        {{"--headless", "--frames", "5", "--script", (dir / "far.txt").string()}, ":2: "},
        {{"--headless", "--frames", "5", "--script", folder}, "is a folder"},
        {{"--headless", "--frames", "5", "--events", folder}, "is a folder"},
        {{"--headless", "--prefs", folder, "--frames", "1"}, "is a folder"},
        {{"--headless", "--scene", "NoSuchScene", "--frames", "1"}, "NoSuchScene"},
        {{"--headless", "--frames", "5", "--screenshot", "1:" + folder}, "is a folder"},
        {{"--headless", "--frames", "5", "--dump", "1:" + (dir / "nowhere" / "d.json").string()},
         "no folder"},
        {{"--headless", "--frames", "5", "--data", (dir / "no-data").string()}, "no data folder"},
        {{"--frames", "5"}, "cannot open a window", "SDL_VIDEODRIVER=no-such-driver"},
    };
    for (auto& c : cases) {
        auto r = RunVroom(c.args, dir, {.env = c.env, .runner = VROOM_RUNNER, .cwd = {}});
        // EXPECT lets the remaining cases run after a failure, and the expected text tells which
        // case it was.
        EXPECT_NE(r.exitCode, 0) << c.mentions;
        EXPECT_NE(r.stderrText.find(c.mentions), std::string::npos) << r.stderrText;
        // Exactly one newline: a usage text or a further log line after the message would fail
        // here.
        EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
    }
}
