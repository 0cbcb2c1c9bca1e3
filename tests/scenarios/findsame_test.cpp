// Find the same, driven only by scripts: the table is opened from the main screen, and the cards are
// tapped at the places a dump of an earlier run with the same seed shows. Cards are dealt in pairs
// (card0 and card1 show the same vehicle, card2 and card3, ...), so a script can find every pair.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/support/dump_script.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const std::string kCards = "GameController/MainMenuLevel(Clone)/FindSameScreen/Table/Cards/card";
const std::string kMascot = "GameController/MainMenuLevel(Clone)/FindSameScreen/Mascot/School_Bus(Clone)";
const std::string kOpen = "at 3 tap 0.745 0.361\n";  // the find-the-same button of the main screen

class FindSameScenario : public ::testing::Test {
  protected:
    ScenarioRuns runs{"findsame", 5};

    std::vector<json> Run(const std::string& script, double seconds, const std::vector<double>& dumpsAt) {
        return runs.Run(script, seconds, dumpsAt);
    }
    std::vector<json> Logs(const std::string& prefix) { return runs.Logs(prefix); }
    int Errors() { return runs.Errors(); }
    int Clicks() {
        int n = 0;
        for (json& e : runs.Events("audio"))
            n += e["clip"].get<std::string>().find("lick") != std::string::npos;
        return n;
    }

    static const json& Card(const json& dump, int i) {
        static const json none = json::object();
        for (const json& o : dump["objects"])
            if (o["path"] == kCards + std::to_string(i)) return o;
        return none;
    }
    static std::string Tap(const json& dump, int i, double t) {
        return TapOn(dump, kCards + std::to_string(i), t);
    }
    static bool Up(const json& dump, int i) {
        return Card(dump, i).value("card", json::object()).value("up", false);
    }

    // The table after the preview: eight cards, face down, on their places.
    json Table() { return Run(kOpen, 7.2, {7})[0]; }
};

// The mascot bus, about a unit long, stands wholly on screen: on a 4:3 screen, the narrowest, its centre
// keeps more than half its length (some 12 % of the width) from the left edge.
TEST_F(FindSameScenario, TheMascotStandsWhollyOnScreenOnEveryShape) {
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        SCOPED_TRACE(size);
        json d = runs.Run(kOpen, 6.2, {6}, {"--size", size})[0];
        const json* bus = FindObject(d, kMascot);
        ASSERT_TRUE(bus && (*bus)["active"].get<bool>());
        const double x = (*bus)["screen"][0].get<double>() / d["screen"][0].get<double>();
        EXPECT_GT(x, 0.14);
        EXPECT_LT(x, 0.5) << "left of the table";
    }
}

TEST_F(FindSameScenario, ADealShowsFourVehiclesTwiceInTwoRowsOfFourAndTurnsThemDown) {
    std::vector<json> d = Run(kOpen, 7.2, {5.85, 7});
    std::set<double> xs, ys;
    for (int i = 0; i < 8; ++i) {
        const json& c = Card(d[1], i);
        ASSERT_TRUE(c.contains("world")) << "card" << i;
        xs.insert(std::round(c["world"][0].get<double>() * 100));
        ys.insert(std::round(c["world"][1].get<double>() * 100));
        EXPECT_TRUE(Up(d[0], i)) << "shown during the preview: card" << i;
        EXPECT_FALSE(Up(d[1], i)) << "turned down after it: card" << i;
    }
    EXPECT_TRUE(Card(d[1], 8).empty());
    EXPECT_EQ(xs.size(), 4u);
    EXPECT_EQ(ys.size(), 2u);
    EXPECT_EQ(Logs("it=").size(), 16u) << "every vehicle of the table is in the picture pool";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FindSameScenario, FindingEveryPairWinsClearsTheTableAndDealsAgainTenSecondsLater) {
    json table = Table();
    std::string script = kOpen;
    for (int i = 0; i < 8; ++i) script += Tap(table, i, 7.5 + 0.5 * i);
    script += Tap(table, 0, 7.7);   // the same card again: nothing
    script += Tap(table, 0, 9.2);   // a matched card: nothing
    script += Tap(table, 7, 11.3);  // the deal is won: ignored
    std::vector<json> d = Run(script, 23.5, {11.2, 16.5, 23});

    std::vector<json> counts = Logs("fixedCount=");
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts.back()["msg"], "fixedCount=8 neededCount=8");
    ASSERT_EQ(Logs("Find The Same Completed").size(), 1u);
    EXPECT_EQ(Clicks(), 1 + 8) << "the menu button, then only the eight first turns click";
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Card(d[0], i)["card"]["matched"].get<bool>()) << i;
        // Flown away: up to the drop height, far above its place.
        EXPECT_GT(Card(d[1], i)["world"][1].get<double>(), Card(d[0], i)["world"][1].get<double>() + 1) << i;
    }
    const double won = Logs("Find The Same Completed")[0]["t"];
    std::vector<json> pools = Logs("it=");
    ASSERT_EQ(pools.size(), 32u) << "a second deal";
    EXPECT_NEAR(pools[16]["t"].get<double>() - won, 10, 0.1);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Card(d[2], i)["card"]["matched"].get<bool>()) << i;
    EXPECT_EQ(Errors(), 0);
}

// A cleared table is celebrated at once: the tune, a spoken praise of the language a moment later,
// confetti over the screen for a few seconds and the mascot's happy action, besides its bubbles.
TEST_F(FindSameScenario, ClearingTheTableIsCelebratedWithATunePraiseAndConfetti) {
    json table = Table();
    std::string script = kOpen;
    for (int i = 0; i < 8; ++i) script += Tap(table, i, 7.5 + 0.5 * i);
    std::vector<json> d = Run(script, 15, {11.2, 14.5});
    ASSERT_EQ(Logs("Find The Same Completed").size(), 1u);
    const int won = Logs("Find The Same Completed")[0]["f"];
    int tunes = 0, praise = 0, mascot = 0;
    for (json& e : runs.Events("audio")) {
        const std::string clip = e["clip"];
        mascot += e["object"] == kMascot && std::abs(e["f"].get<int>() - won) <= 1;
        if (clip == "Sounds/FX/CheerTune" && std::abs(e["f"].get<int>() - won) <= 1) ++tunes;
        if (clip.rfind("Sounds/Praise/PRAISE_", 0) == 0 && std::abs(e["f"].get<int>() - won) <= 1) {
            ++praise;
            EXPECT_GT(e.value("delay", 0.0), 0.0) << "after the first notes";
        }
    }
    EXPECT_EQ(tunes, 1);
    EXPECT_GE(mascot, 1) << "the mascot's happy action, with its sound";
    if (VROOM_WITH_VOICES) {
        EXPECT_EQ(praise, 1) << "spoken in the voice of the vehicle names";
    }
    auto confetti = [](const json& dump) {
        int n = 0;
        for (const json& o : dump["objects"]) n += o["name"] == "Confetti" && o["active"].get<bool>();
        return n;
    };
    EXPECT_GE(confetti(d[0]), 5) << "across the screen";
    EXPECT_EQ(confetti(d[1]), 0) << "gone after the celebration";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FindSameScenario, AMismatchTurnsBackAfterAMomentOrAtOnceOnAThirdCard) {
    json table = Table();
    // card0 and card2 differ: both back down 0.75 s later. Then card4 and card6 differ, and card1
    // tapped before their time is up turns them down at once and starts a new pair.
    std::string script = kOpen + Tap(table, 0, 7.5) + Tap(table, 2, 8.0) + Tap(table, 4, 9.5) +
                         Tap(table, 6, 10.0) + Tap(table, 1, 10.2) + TapOn(table, kMascot, 9.2);
    std::vector<json> d = Run(script, 10.5, {8.5, 8.9, 10.1, 10.25});
    EXPECT_TRUE(Up(d[0], 0) && Up(d[0], 2)) << "still up 0.5 s after the second card";
    EXPECT_FALSE(Up(d[1], 0) || Up(d[1], 2)) << "down 0.9 s after it";
    EXPECT_TRUE(Up(d[2], 4) && Up(d[2], 6));
    EXPECT_FALSE(Up(d[3], 4) || Up(d[3], 6)) << "the third card turned the pair down at once";
    EXPECT_TRUE(Up(d[3], 1));
    EXPECT_TRUE(Logs("fixedCount=").empty());
    EXPECT_EQ(Clicks(), 1 + 5) << "the mascot only tries to pop a bubble: no click, no card";
}

}  // namespace
