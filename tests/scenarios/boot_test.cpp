#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/support/runner.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {
const json* FindObject(const json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}
}  // namespace

// The whole start without input: loading screen, services, main menu.
TEST(BootScenario, StartsThroughTheLoadingScreenIntoTheMainMenu) {
    auto dir = ScratchDir("boot");
    auto r = RunVroom({"--headless", "--frames", "120", "--prefs", (dir / "prefs.json").string(), "--events",
                       (dir / "e.jsonl").string(), "--dump", "100:" + (dir / "d.json").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    auto events = ReadEvents(dir / "e.jsonl");
    auto at = [&](auto pred) {
        return static_cast<long>(std::find_if(events.begin(), events.end(), pred) - events.begin());
    };
    long n = static_cast<long>(events.size());
    long fist = at([](const json& e) { return e["ev"] == "log" && e["msg"] == "start fist loading"; });
    long init = at([](const json& e) {
        return e["ev"] == "scene" && e["action"] == "load" && e["name"] == "0_Init" &&
               e["mode"] == "additive";
    });
    long size = at([](const json& e) {
        return e["ev"] == "log" && e["msg"].get<std::string>().rfind("screenSize=", 0) == 0;
    });
    long menu = at([](const json& e) {
        return e["ev"] == "scene" && e["action"] == "loaded" && e["name"] == "0_MainMenu" &&
               e["mode"] == "single";
    });
    ASSERT_LT(menu, n);
    EXPECT_LT(fist, init);
    EXPECT_LT(init, size);
    EXPECT_LT(size, menu);
    for (auto& e : events) EXPECT_FALSE(e["ev"] == "log" && e["level"] == "error") << e.dump();

    json dump = json::parse(ReadText(dir / "d.json"));
    const json* main = FindObject(dump, "GameController/MainMenuLevel(Clone)/MainScreen");
    ASSERT_TRUE(main);
    EXPECT_TRUE((*main)["active"]);
    const json* cards = FindObject(dump, "GameController/MainMenuLevel(Clone)/CardScreen");
    ASSERT_TRUE(cards);
    EXPECT_FALSE((*cards)["active"]);
    // The big buttons are at least 9 mm on a phone-sized screen and clear of the bottom edge.
    const json* button = FindObject(dump, "GameController/MainMenuLevel(Clone)/MainScreen/CardsButton");
    ASSERT_TRUE(button);
    auto rect = (*button)["rect"];
    double mmPerPixel = 25.4 / dump["dpi"].get<double>();
    EXPECT_GE((rect[2].get<double>() - rect[0].get<double>()) * mmPerPixel, 9.0);
    EXPECT_GE((rect[3].get<double>() - rect[1].get<double>()) * mmPerPixel, 9.0);
    EXPECT_GT(rect[1].get<double>(), 72.0);
}

// Into a vehicle's play scene from the card screen, behind the curtain, and back to the cards.
TEST(BootScenario, ACardLeadsToItsPlaySceneAndTheBackButtonReturns) {
    auto dir = ScratchDir("boot-play");
    WriteText(dir / "s.txt",
              "at 2 tap 0.255 0.37\n"      // the cards button
              "at 4 tap 0.207 0.786\n"     // the taxi
              "at 7 tap 0.0625 0.889\n");  // back
    auto r = RunVroom({"--headless", "--frames", "660", "--script", (dir / "s.txt").string(), "--events",
                       (dir / "e.jsonl").string(), "--dump", "650:" + (dir / "d.json").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    std::vector<std::string> loads;
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        if (e["ev"] == "scene" && e["action"] == "loaded") loads.push_back(e["name"]);
    EXPECT_EQ(loads, (std::vector<std::string>{"Loading", "0_Init", "0_MainMenu", "Play_Taxi", "0_MainMenu",
                                               "0_MainMenu"}))
        << "leaving loads the menu scene behind the curtain, then the main-menu load brings its level object";
    json dump = json::parse(ReadText(dir / "d.json"));
    const json* cards = FindObject(dump, "GameController/MainMenuLevel(Clone)/CardScreen");
    ASSERT_TRUE(cards);
    EXPECT_TRUE((*cards)["active"]) << "back on the card screen";
}

// In a play scene a tap on the vehicle plays the tap sound and one of its own, and 1.5 s later the banner
// says its name.
TEST(BootScenario, TappingTheVehicleInItsSceneSaysItsName) {
    auto dir = ScratchDir("boot-name");
    WriteText(dir / "s.txt",
              "at 2 tap 0.255 0.37\n"   // the cards button
              "at 4 tap 0.207 0.786\n"  // the taxi
              "at 6 tap 0.5 0.36\n");   // the taxi in its scene
    auto r = RunVroom({"--headless", "--frames", "480", "--lang", "Russian", "--script",
                       (dir / "s.txt").string(), "--events", (dir / "e.jsonl").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    std::map<std::string, long> playedAt;  // clip -> first frame it started
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        if (e["ev"] == "audio" && e["f"].get<long>() >= 360) playedAt.emplace(e["clip"], e["f"].get<long>());
    EXPECT_EQ(playedAt["Sounds/FX/tap"], 360);
    EXPECT_EQ(playedAt["Sounds/Names/Taxi_name_Russian"], 450);
    bool reacted = std::any_of(playedAt.begin(), playedAt.end(), [](auto& p) {
        return p.first.rfind("Sounds/Taxi/", 0) == 0 && p.second == 360;
    });
    EXPECT_TRUE(reacted) << "one of the taxi's own sounds with the tap";
}
