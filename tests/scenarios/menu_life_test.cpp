// The main menu is alive without a touch: vehicles cross the meadow and the sky now and then and the first
// menu scene shows the clear one of its two skies.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

std::map<int, json> Dumps(const std::filesystem::path& dir, const std::string& size, std::vector<int> frames,
                          const std::string& script = "") {
    return DumpsAt(dir, size, script, frames);
}

// Active objects directly under a lane ("Scenery/Road(Clone)/Taxi"), by path, with their world x.
std::map<std::string, double> Riders(const json& dump, const std::string& lane) {
    std::map<std::string, double> out;
    std::string prefix = "Scenery/" + lane + "/";
    for (auto& o : dump["objects"]) {
        std::string path = o["path"];
        if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos && o["active"])
            out[path] = o["world"][0];
    }
    return out;
}

bool Active(const json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return o["active"];
    return false;
}

TEST(MenuLifeScenario, VehiclesCrossTheMeadowAndTheSkyOneAtATime) {
    auto dir = ScratchDir("menu-life");
    auto d = Dumps(dir, "1280x720", {200, 230, 800, 830});
    auto road = Riders(d[200], "Road(Clone)"), later = Riders(d[230], "Road(Clone)");
    ASSERT_EQ(road.size(), 1u) << "one vehicle on the meadow";
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(road.begin()->first, later.begin()->first);
    EXPECT_GT(later.begin()->second, road.begin()->second + 1) << "driving to the right";
    auto sky = Riders(d[800], "Sky(Clone)"), skyLater = Riders(d[830], "Sky(Clone)");
    ASSERT_EQ(sky.size(), 1u) << "a plane or the helicopter is up";
    EXPECT_GT(skyLater.begin()->second, sky.begin()->second);
    EXPECT_TRUE(Active(d[200], "Scenery/ClearSky"));
    EXPECT_FALSE(Active(d[200], "Scenery/RainbowSky"));
}

}  // namespace
