#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/runner.hpp"

using namespace testing_support;

namespace {

// A parameter below 0 is a seed drawn afresh in every test run, so that the runs together cover ever
// more of the monkey's paths; VROOM_MONKEY_SEED replaces it to repeat one.
constexpr int kRandom = -1;

int SeedOf(int param) {
    if (param != kRandom) return param;
    if (const char* given = std::getenv("VROOM_MONKEY_SEED")) return std::atoi(given);
    static std::random_device device;
    return static_cast<int>(std::uniform_int_distribution<int>(5000, 1 << 30)(device));
}

}  // namespace

// The monkey (--monkey): a long run of random input over every screen, with the game's own checks (one
// instance of every service, a consistent pop-up stack) logged as errors. Fixed seeds (1005, 1016, 1023
// and 1032 once made a transition start over another) and seeds drawn at random; several side by side
// keep each run short on a small machine. docs/runner.md has the long runs for by hand.
class MonkeyScenario : public testing::TestWithParam<int> {};

TEST_P(MonkeyScenario, FiftyThousandRandomEventsReachEveryScreenAndLeaveNoErrorLine) {
    const int seed = SeedOf(GetParam());
    std::printf("monkey seed %d (repeat: --monkey 50000 --seed %d)\n", seed, seed);
    RecordProperty("seed", seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto dir = ScratchDir("monkey-" + std::to_string(seed));
    auto r = RunVroom({"--headless", "--monkey", "50000", "--seed", std::to_string(seed), "--events",
                       (dir / "e.jsonl").string(), "--prefs", (dir / "p.json").string()},
                      dir);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText.substr(0, 4000);
    std::set<std::string> playScenes;
    for (auto& e : ReadEvents(dir / "e.jsonl")) {
        EXPECT_FALSE(e["ev"] == "log" && e["level"] == "error") << e.dump();
        if (e["ev"] == "scene" && e["action"] == "loaded" &&
            e["name"].get<std::string>().rfind("Play_", 0) == 0)
            playScenes.insert(e["name"]);
    }
    long events = 0, frames = 0, answers = 0, quits = 0, errors = -1;
    size_t at = r.stderrText.find("vroom: monkey: ");
    ASSERT_NE(at, std::string::npos) << r.stderrText.substr(0, 4000);
    ASSERT_EQ(
        std::sscanf(r.stderrText.c_str() + at,
                    "vroom: monkey: %ld events in %ld frames, %ld right answers at the gate, %ld quits, "
                    "%ld errors",
                    &events, &frames, &answers, &quits, &errors),
        5);
    EXPECT_GE(events, 50000);
    EXPECT_EQ(errors, 0);
    // It went everywhere: every screen of the main menu, the options behind the gate, several of the
    // themed play scenes.
    size_t screens = r.stderrText.find("screens: ", at);
    ASSERT_NE(screens, std::string::npos) << r.stderrText.substr(at, 400);
    std::istringstream seen(r.stderrText.substr(screens + 9, r.stderrText.find('\n', screens) - screens - 9));
    std::set<std::string> reached;
    for (std::string s; seen >> s;) reached.insert(s);
    for (const char* screen : {"main", "cards", "jigsaw", "findsame", "options", "play"}) {
        // The options lie behind the gate's right answer: one seed in about two hundred never gets there
        // in 50,000 events (seed 1030161620), so a drawn seed only says so.
        if (GetParam() == kRandom && std::string(screen) == "options" && !reached.count(screen)) {
            std::printf("seed %d never opened the options\n", seed);
            continue;
        }
        EXPECT_TRUE(reached.count(screen)) << "never reached: " << screen;
    }
    EXPECT_GE(playScenes.size(), 2u);
    EXPECT_GE(answers, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyScenario, testing::Values(1, 2, 3, 4, 1005, 1016, 1023, 1032),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(RandomSeeds, MonkeyScenario, testing::Values(kRandom, kRandom),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Drawn" + std::to_string(info.index);
                         });
