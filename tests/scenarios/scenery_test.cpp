// The scenery test scene through the real runner: everything in it runs together without a warning, the
// bubbles pop with their sounds (never the same one twice in a row), the worm crawls, the board falls
// on its face and stands up again; and the loading screen's worm crawls while the game starts.
#include <gtest/gtest.h>

#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const json* FindObject(const json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

double WorldX(const json& dump, const std::string& path) {
    const json* o = FindObject(dump, path);
    return o ? (*o)["world"][0].get<double>() : -1e9;
}

}  // namespace

TEST(SceneryScenario, TheSceneryRunsTogetherWithoutAWarning) {
    auto dir = ScratchDir("scenery");
    RunOutput run = RunScenario(dir, {.frames = 480, .dumps = {30, 180, 240}, .scene = "SceneryTest"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;
    std::vector<std::string> pops;
    for (auto& e : ReadEvents(dir / "e.jsonl")) {
        EXPECT_FALSE(e["ev"] == "log" && e["level"] != "info") << e.dump();
        if (e["ev"] == "audio" && e["clip"].get<std::string>().rfind("Sounds/FX/pops", 0) == 0)
            pops.push_back(e["clip"]);
    }
    ASSERT_GE(pops.size(), 2u) << "bubbles pop within eight seconds";
    for (size_t i = 1; i < pops.size(); ++i) EXPECT_NE(pops[i], pops[i - 1]);

    json a = run.Dump(30), b = run.Dump(180), c = run.Dump(240);
    const std::string head = "GreenWorm(Clone)/Head(Clone)";
    ASSERT_NE(FindObject(a, head), nullptr) << "the worm shows up at once";
    EXPECT_GT(WorldX(b, head), WorldX(a, head) + 0.3) << "and crawls along the meadow";
    const json* trail = FindObject(b, head + "/LineRanderer");
    ASSERT_NE(trail, nullptr);

    // The board stands a second, falls, lies 2.5 s and stands again: standing at 0.5 s, lying flat
    // towards the viewer at 3 s, standing at 4 s.
    auto top = [](const json& d) {
        const json* o = FindObject(d, "FallingBoard/Top");
        return o ? (*o)["world"] : json();
    };
    ASSERT_TRUE(top(a).is_array());
    EXPECT_NEAR(top(a)[1].get<double>(), -0.3, 1e-3) << "standing";
    EXPECT_NEAR(top(b)[1].get<double>(), -3.3, 1e-3) << "lying on its face";
    EXPECT_NEAR(top(b)[2].get<double>(), -3, 1e-3) << "towards the viewer";
    EXPECT_NEAR(top(c)[1].get<double>(), -0.3, 1e-3) << "stood up again";
}

TEST(SceneryScenario, TheLoadingScreensWormCrawlsWhileTheGameStarts) {
    auto dir = ScratchDir("loading-worm");
    RunOutput run = RunScenario(dir, {.frames = 40, .dumps = {5, 28}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;
    json a = run.Dump(5), b = run.Dump(28);
    const std::string head = "GreenWorm(Clone)/Head(Clone)";
    ASSERT_NE(FindObject(a, head), nullptr);
    EXPECT_GT(WorldX(b, head), WorldX(a, head) + 0.2) << "hurried along its path";
}
