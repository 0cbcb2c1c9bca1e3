#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/runner.hpp"

using namespace testing_support;

// A minute of a child tapping everywhere: taps, a second finger, the back key. The game must come
// through it without an error line or a crash (the sanitizers watch the run).
TEST(SoakScenario, AMinuteOfRandomTappingKeepsTheGameWhole) {
    auto dir = ScratchDir("soak");
    std::string script;
    unsigned state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) & 0xFFFF) / 65535.0;
    };
    char line[96];
    for (double t = 1.0; t < 60.0; t += 0.2 + next()) {
        double r = next();
        if (r < 0.85)
            std::snprintf(line, sizeof line, "at %.2f tap %.3f %.3f\n", t, next(), next());
        else if (r < 0.93)
            std::snprintf(line, sizeof line, "at %.2f back\n", t);
        else
            std::snprintf(line, sizeof line, "at %.2f down 1 %.3f %.3f\nat %.2f up 1\n", t, next(), next(),
                          t + 0.3);
        script += line;
    }
    WriteText(dir / "s.txt", script);
    auto r = RunVroom({"--headless", "--frames", "3700", "--script", (dir / "s.txt").string(), "--events",
                       (dir / "e.jsonl").string(), "--prefs", (dir / "p.json").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    int loads = 0;
    for (auto& e : ReadEvents(dir / "e.jsonl")) {
        EXPECT_FALSE(e["ev"] == "log" && e["level"] == "error") << e.dump();
        if (e["ev"] == "scene" && e["action"] == "loaded") ++loads;
    }
    EXPECT_GE(loads, 3) << "at least the start";
}
