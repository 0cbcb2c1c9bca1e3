// The runner as a desktop program: help and version, what standard error shows at each level, failures
// that end the run, the data folder found from the runner's own place, and the icons the build draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/runner.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

namespace fs = std::filesystem;

long Lines(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Desktop, HelpAndVersionGoToStandardOutputAndSucceed) {
    auto dir = ScratchDir("desktop-help");
    RunResult help = RunVroom({"--help"}, dir);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.stderrText, "");
    for (const char* option : {"--headless", "--screenshot", "--verbose", "--quiet", "--version"})
        EXPECT_TRUE(Has(help.stdoutText, option)) << option << " in\n" << help.stdoutText;

    RunResult version = RunVroom({"--headless", "--version"}, dir);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.stderrText, "");
    EXPECT_EQ(version.stdoutText.rfind(std::string("vroom ") + VROOM_VERSION + " (commit ", 0), 0u)
        << version.stdoutText;
    EXPECT_EQ(Lines(version.stdoutText), 1);
    EXPECT_FALSE(Has(version.stdoutText, "commit )")) << "a commit, or \"unknown\"";
}

// The start-up's information lines (the text table read, the "[Singleton]" lines) reach standard error
// only when asked for; the event log has them at every level.
TEST(Desktop, StandardErrorShowsTheLevelsItIsAskedFor) {
    auto dir = ScratchDir("desktop-levels");
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        bool info, warning;
    } cases[] = {
        {"default", {}, false, true},
        {"verbose", {"--verbose"}, true, true},
        {"quiet", {"--quiet"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text table is read once the first scene has set up the game (about a second in).
        std::vector<std::string> args = {
            "--headless", "--frames", "120", "--lang", "Klingon", "--events", (dir / "e.jsonl").string()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        RunResult r = RunVroom(args, dir);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(Has(r.stderrText, "[info] "), c.info) << r.stderrText;
        EXPECT_EQ(Has(r.stderrText, "[Singleton] "), c.info);
        EXPECT_EQ(Has(r.stderrText, "POPUP_OK"), c.info) << "the text table read at start-up";
        // An unknown language: one warning that names the known ones.
        const std::string lang = "--lang 'Klingon' names no language";
        EXPECT_EQ(Has(r.stderrText, lang), c.warning) << r.stderrText;
        if (c.warning) {
            EXPECT_EQ(r.stderrText.find(lang), r.stderrText.rfind(lang)) << "once";
            for (const char* known : {"English", "Russian", "French", "Polish"})
                EXPECT_TRUE(Has(r.stderrText, known)) << known;
        }
        int info = 0, warnings = 0;
        for (json& e : ReadEvents(dir / "e.jsonl")) {
            if (e["ev"] != "log") continue;
            info += e["level"] == "info";
            warnings += e["level"] == "warning" && Has(e["msg"].get<std::string>(), lang);
        }
        EXPECT_GE(info, 6) << "the event log keeps every level: the table and the [Singleton] lines";
        EXPECT_EQ(warnings, 1);
    }
    RunResult known = RunVroom({"--headless", "--frames", "3", "--lang", "ru_RU.UTF-8"}, dir);
    EXPECT_EQ(known.exitCode, 0);
    EXPECT_FALSE(Has(known.stderrText, "names no language")) << known.stderrText;
}

// /proc takes no new files, not even from root: the path passes the checks at start and fails later.
TEST(Desktop, AScreenshotOrDumpThatCannotBeWrittenFailsTheRun) {
    auto dir = ScratchDir("desktop-unwritable");
    for (const char* option : {"--screenshot", "--dump"}) {
        SCOPED_TRACE(option);
        RunResult r = RunVroom({"--headless", "--frames", "4", "--events", (dir / "e.jsonl").string(), option,
                                "2:/proc/vroom-cannot-write-here"},
                               dir);
        EXPECT_EQ(r.exitCode, 1) << r.stderrText;
        EXPECT_TRUE(Has(r.stderrText, "/proc/vroom-cannot-write-here")) << r.stderrText;
        bool quit = false;
        for (json& e : ReadEvents(dir / "e.jsonl")) quit |= e["ev"] == "app" && e["action"] == "quit";
        EXPECT_TRUE(quit) << "the run still ends as the game would";
    }
}

// An installed tree: bin/vroom with its data in share/vroom, run from another folder.
TEST(Desktop, TheRunnerFindsItsDataFromItsOwnFolder) {
    auto dir = ScratchDir("desktop-installed");
    fs::create_directories(dir / "tree" / "bin");
    fs::create_directories(dir / "elsewhere");
    const fs::path runner = dir / "tree" / "bin" / "vroom";
    // A hard link keeps the copy cheap; the runner sees its own path through it either way.
    std::error_code ec;
    fs::create_hard_link(VROOM_RUNNER, runner, ec);
    if (ec) fs::copy_file(VROOM_RUNNER, runner);
    const std::vector<std::string> args = {"--headless", "--frames", "3", "--events",
                                           (dir / "e.jsonl").string()};

    RunResult none = RunVroom(args, dir, {.env = "", .runner = runner.string(), .cwd = dir / "elsewhere"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(Has(none.stderrText, "no data folder at " + (dir / "tree" / "bin" / "data").string()))
        << none.stderrText;
    EXPECT_EQ(Lines(none.stderrText), 1) << none.stderrText;

    fs::create_directories(dir / "tree" / "share");
    fs::create_directory_symlink(VROOM_DATA_DIR, dir / "tree" / "share" / "vroom");
    RunResult installed =
        RunVroom(args, dir, {.env = "", .runner = runner.string(), .cwd = dir / "elsewhere"});
    EXPECT_EQ(installed.exitCode, 0) << installed.stderrText;
    EXPECT_EQ(installed.stderrText, "");
    int errors = 0;
    for (json& e : ReadEvents(dir / "e.jsonl")) errors += e["ev"] == "log" && e["level"] != "info";
    EXPECT_EQ(errors, 0) << "everything found in share/vroom";
}

// The icon theme's sizes, each a square PNG of its own size (the IHDR chunk says), with a picture in it.
TEST(Desktop, TheBuildDrawsTheIconsAtTheUsualSizes) {
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const fs::path file =
            fs::path(VROOM_ICON_DIR) / (side + "x" + side) / "apps" / "org.vroomgame.Vroom.png";
        const std::string png = ReadText(file);
        ASSERT_GT(png.size(), 33u) << file;
        EXPECT_EQ(png.substr(1, 3), "PNG");
        auto be32 = [&](size_t at) {
            return (static_cast<unsigned char>(png[at]) << 24) |
                   (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
        };
        EXPECT_EQ(be32(16), size) << file;
        EXPECT_EQ(be32(20), size) << file;
        EXPECT_GT(png.size(), static_cast<size_t>(size) * 4) << "more than a blank square: " << file;
    }
}

}  // namespace
