#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/support/dump_script.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

// The whole start without input: loading screen, services, main menu.
TEST(BootScenario, StartsThroughTheLoadingScreenIntoTheMainMenu) {
    auto dir = ScratchDir("boot");
    RunOutput run = RunScenario(dir, {.frames = 120, .dumps = {100}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;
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

    json dump = run.Dump(100);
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
    RunOutput run = RunScenario(dir, {.script = "at 2 tap 0.255 0.37\n"     // the cards button
                                                "at 4 tap 0.207 0.786\n"    // the taxi
                                                "at 7 tap 0.0625 0.889\n",  // back
                                      .frames = 660,
                                      .dumps = {650}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;
    std::vector<std::string> loads;
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        if (e["ev"] == "scene" && e["action"] == "loaded") loads.push_back(e["name"]);
    EXPECT_EQ(loads, (std::vector<std::string>{"Loading", "0_Init", "0_MainMenu", "Play_Town", "0_MainMenu",
                                               "0_MainMenu"}))
        << "leaving loads the menu scene behind the curtain, then the main-menu load brings its level object";
    json dump = run.Dump(650);
    const json* cards = FindObject(dump, "GameController/MainMenuLevel(Clone)/CardScreen");
    ASSERT_TRUE(cards);
    EXPECT_TRUE((*cards)["active"]) << "back on the card screen";
}

// In a play scene the tap that brings the hidden vehicle out plays the tap sound and one of its own, and
// 1.5 s later the banner says its name.
TEST(BootScenario, TappingTheVehicleOutOfHidingSaysItsName) {
    auto dir = ScratchDir("boot-name");
    const std::string intoScene =
        "at 2 tap 0.255 0.37\n"    // the cards button
        "at 4 tap 0.207 0.786\n";  // the taxi
    auto run = [&](const std::string& script, int frames, std::vector<int> dumps = {}) {
        return RunScenario(dir, {.script = script, .frames = frames, .dumps = dumps, .lang = "Russian"});
    };
    json scene = run(intoScene, 356, {355}).Dump(355);
    const json* taxi = nullptr;
    for (auto& o : scene["objects"])
        if (o["name"] == "Taxi(Clone)") taxi = &o;
    ASSERT_TRUE(taxi) << "the card's vehicle hides in the scene";
    const double w = scene["screen"][0], h = scene["screen"][1];
    auto tapTaxi = [&](double t) {
        return TapAt(t, (*taxi)["screen"][0].get<double>() / w, (*taxi)["screen"][1].get<double>() / h);
    };
    // At most three taps bring it out (two small plates in front, then its own plate).
    run(intoScene + tapTaxi(6) + tapTaxi(6.4) + tapTaxi(6.8), 480);
    long out = -1;
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        if (out < 0 && e["ev"] == "audio" && e["clip"].get<std::string>().rfind("Sounds/Taxi/", 0) == 0)
            out = e["f"];
    ASSERT_TRUE(out == 360 || out == 384 || out == 408) << out;
    // Again, with the taps up to that one only.
    std::string script = intoScene;
    for (long f = 360; f <= out; f += 24) script += tapTaxi(f / 60.0);
    run(script, static_cast<int>(out) + 120);
    std::map<std::string, long> playedAt;  // clip -> first frame it started
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        if (e["ev"] == "audio" && e["f"].get<long>() >= out) playedAt.emplace(e["clip"], e["f"].get<long>());
    EXPECT_EQ(playedAt["Sounds/FX/tap"], out);
    EXPECT_EQ(playedAt["Sounds/Names/Taxi_name_Russian"], out + 90);
    bool reacted = std::any_of(playedAt.begin(), playedAt.end(), [&](auto& p) {
        return p.first.rfind("Sounds/Taxi/", 0) == 0 && p.second == out;
    });
    EXPECT_TRUE(reacted) << "one of the taxi's own sounds with the tap";
}
