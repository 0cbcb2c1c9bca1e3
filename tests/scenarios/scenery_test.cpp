// The scenery test scene through the real runner: everything in it runs together without a warning, the
// bubbles pop with their sounds (never the same one twice in a row), the worm crawls, the board falls
// on its face and stands up again; and the loading screen's worm crawls while the game starts.
#include <gtest/gtest.h>

#include "tests/support/runner.hpp"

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
    auto r = RunVroom({"--headless", "--scene", "SceneryTest", "--frames", "480", "--events",
                       (dir / "e.jsonl").string(), "--dump", "30:" + (dir / "a.json").string(), "--dump",
                       "180:" + (dir / "b.json").string(), "--dump", "240:" + (dir / "c.json").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    std::vector<std::string> pops;
    for (auto& e : ReadEvents(dir / "e.jsonl")) {
        EXPECT_FALSE(e["ev"] == "log" && e["level"] != "info") << e.dump();
        if (e["ev"] == "audio" && e["clip"].get<std::string>().rfind("Sounds/FX/pops", 0) == 0)
            pops.push_back(e["clip"]);
    }
    ASSERT_GE(pops.size(), 2u) << "bubbles pop within eight seconds";
    for (size_t i = 1; i < pops.size(); ++i) EXPECT_NE(pops[i], pops[i - 1]);

    json a = json::parse(ReadText(dir / "a.json")), b = json::parse(ReadText(dir / "b.json")),
         c = json::parse(ReadText(dir / "c.json"));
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
    auto r = RunVroom({"--headless", "--frames", "40", "--prefs", (dir / "prefs.json").string(), "--dump",
                       "5:" + (dir / "a.json").string(), "--dump", "28:" + (dir / "b.json").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    json a = json::parse(ReadText(dir / "a.json")), b = json::parse(ReadText(dir / "b.json"));
    const std::string head = "GreenWorm(Clone)/Head(Clone)";
    ASSERT_NE(FindObject(a, head), nullptr);
    EXPECT_GT(WorldX(b, head), WorldX(a, head) + 0.2) << "hurried along its path";
}
