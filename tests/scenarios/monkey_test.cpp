#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "tests/support/runner.hpp"

using namespace testing_support;

// The monkey (--monkey): a long run of random input over every screen, with the game's own checks (one
// instance of every service, a consistent pop-up stack) logged as errors. Several seeds side by side
// keep each run short on a small machine; docs/runner.md has the million-event run for by hand.
class MonkeyScenario : public testing::TestWithParam<int> {};

TEST_P(MonkeyScenario, FiftyThousandRandomEventsLeaveNoErrorLine) {
    const int seed = GetParam();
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
    // It went everywhere: several of the themed play scenes, and through the gate.
    EXPECT_GE(playScenes.size(), 2u);
    EXPECT_GE(answers, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyScenario, testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
