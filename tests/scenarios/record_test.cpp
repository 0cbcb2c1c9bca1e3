// --record: a run's input written as a script that the headless runner replays to the same event log.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/child.hpp"
#include "tests/support/runner.hpp"

using namespace testing_support;

namespace {

// Taps on the main screen and the card tablet, a finger dragged, the back key, a pause: a bit of all.
constexpr const char* kScript =
    "at 1.2 tap 0.5 0.45\n"
    "at 1.9 tap 0.3 0.5\n"
    "at 2.4 down 1 0.2 0.3\nat 2.45 move 1 0.25 0.35\nat 2.6 up 1\n"
    "at 2.8 back\n"
    "at 3.0 pause\nat 3.2 resume\n"
    "at 3.4 tap 0.62 0.4\n"
    "at 3.9 tap 0.5 0.5\n";

// Splits at each newline and keeps blank lines, so an index here is a line number of the file less
// one. A newline at the very end adds no empty last entry.
std::vector<std::string> Lines(const std::filesystem::path& p) {
    std::vector<std::string> out;
    std::istringstream in(ReadText(p));
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The header's replay options, without the script.
std::vector<std::string> ReplayOptions(const std::filesystem::path& record) {
    std::string text = ReadText(record);
    // The header holds the replay command as a comment line of the script. Skipping two characters
    // drops the "# ", and the cut ends just before the newline: found at 0 with the newline at 40,
    // characters 2 to 39 are kept.
    size_t at = text.find("# vroom --headless ");
    EXPECT_NE(at, std::string::npos) << text.substr(0, 300);
    std::istringstream in(text.substr(at + 2, text.find('\n', at) - at - 2));
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        // The program's name is not an option, and the script flag goes together with its
        // placeholder because both callers append --script with the real path.
        if (w == "vroom" || w == "--script" || w == "THIS_FILE") continue;
        // Takes one pair of shell quotes off, since these words reach the runner without a shell.
        // The size check keeps a lone quote, which is its own front and back, from making size() -
        // 2 wrap round.
        if (w.size() >= 2 && w.front() == '\'' && w.back() == '\'') w = w.substr(1, w.size() - 2);
        out.push_back(w);
    }
    return out;
}

// Replays dir/rec.txt headless with its header's options, into dir/b.jsonl.
RunResult ReplayRecording(const std::filesystem::path& dir) {
    std::vector<std::string> replay = ReplayOptions(dir / "rec.txt");
    // The replay writes its own event log and preference file, so the log of the recorded run
    // stays intact for the comparison.
    for (const std::string& more :
         {std::string("--script"), (dir / "rec.txt").string(), std::string("--events"),
          (dir / "b.jsonl").string(), std::string("--prefs"), (dir / "b.json").string()})
        replay.push_back(more);
    return RunVroom(replay, dir);
}

// The lines of the window's own devices (its display, its audio output) are not the game's.
bool DeviceLine(const std::string& line) {
    // Matches the raw text of the line, so it depends on the log having no blank after a colon.
    // The second pattern includes the value's opening quote: only a message that begins with
    // "output " counts.
    return line.find(R"("sys":"platform")") != std::string::npos ||
           line.find(R"("msg":"output )") != std::string::npos;
}

// The recorded log comes first and the replay's second. With window set, device lines are dropped
// from the first alone, because the replay runs headless.
void ExpectSameLog(const std::filesystem::path& a, const std::filesystem::path& b, bool window = false) {
    auto x = Lines(a), y = Lines(b);
    if (window) std::erase_if(x, DeviceLine);
    // Two nearly empty logs would also be equal, so the recorded run must first prove that it
    // logged enough and took input.
    ASSERT_GT(x.size(), 40u) << "the recorded run did something";
    EXPECT_TRUE(std::any_of(x.begin(), x.end(), [](const std::string& l) {
        return l.find(R"("ev":"input")") != std::string::npos;
    }));
    // Stops at the first differing line, which tells more than a long list of later ones. The
    // sizes are compared last, to catch a log that is merely the beginning of the other.
    for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        ASSERT_EQ(x[i], y[i]) << "line " << i + 1 << " of the event logs";
    EXPECT_EQ(x.size(), y.size());
}

}  // namespace

TEST(Record, AHeadlessScriptedRunReplaysToTheSameEventLog) {
    auto dir = ScratchDir("record-headless");
    WriteText(dir / "s.txt", kScript);
    auto r = RunVroom({"--headless", "--frames", "300", "--seed", "11", "--script", (dir / "s.txt").string(),
                       "--record", (dir / "rec.txt").string(), "--events", (dir / "a.jsonl").string(),
                       "--prefs", (dir / "a.json").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    r = ReplayRecording(dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ExpectSameLog(dir / "a.jsonl", dir / "b.jsonl");
}

// A window's frames last as long as they really took; the recording keeps each one's length.
TEST(Record, AWindowRunReplaysHeadlessToTheSameEventLog) {
    auto dir = ScratchDir("record-window");
    WriteText(dir / "s.txt", kScript);
    auto r = RunVroom({"--frames", "300", "--seed", "12", "--lang", "English", "--script",
                       (dir / "s.txt").string(), "--record", (dir / "rec.txt").string(), "--events",
                       (dir / "a.jsonl").string(), "--prefs", (dir / "a.json").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    if (r.stderrText.find("no window") != std::string::npos) GTEST_SKIP() << "no window on this machine";
    r = ReplayRecording(dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    ExpectSameLog(dir / "a.jsonl", dir / "b.jsonl", true);
}

// A window that dies keeps its last minutes beside the preference file, a script that replays.
TEST(Record, AWindowEndingOnAFatalSignalLeavesItsRecordingBesideThePreferences) {
    auto dir = ScratchDir("record-crash");
    WriteText(dir / "s.txt", kScript);
    const auto log = dir / "a.jsonl";
    // No --record is given here: the recording looked for below has to appear by itself in the
    // folder of p.json.
    pid_t pid = StartVroom({"--seed", "13", "--script", (dir / "s.txt").string(), "--prefs",
                            (dir / "p.json").string(), "--events", log.string()},
                           (dir / "stderr.txt").string());
    ASSERT_GT(pid, 0);
    // The signal waits until an input event is in the log, so there is a tap for the recording to
    // hold.
    bool tapped = WaitFor([&] { return ReadText(log).find(R"("ev":"input")") != std::string::npos; },
                          std::chrono::seconds(60));
    kill(pid, SIGABRT);
    int status = 0;
    // The child is reaped before any assertion can return from the test, so a failure leaves no
    // process behind.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(tapped);
    if (ReadText(dir / "stderr.txt").find("no window") != std::string::npos)
        GTEST_SKIP() << "no window on this machine";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << "it still ends as the signal says";
    const auto record = dir / "crash-replay.txt";
    ASSERT_TRUE(std::filesystem::exists(record)) << ReadText(dir / "stderr.txt");
    // The script's own finger has id 1, so a "down 0" can only come from one of its taps.
    EXPECT_NE(ReadText(record).find(" down 0 "), std::string::npos) << "the taps before the end are in it";
    // The run was cut off, so there is no complete log to compare with; the replay is bounded to
    // 120 frames and only has to end well.
    std::vector<std::string> replay = ReplayOptions(record);
    for (const std::string& more :
         {std::string("--frames"), std::string("120"), std::string("--script"), record.string()})
        replay.push_back(more);
    auto r = RunVroom(replay, dir);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
}
