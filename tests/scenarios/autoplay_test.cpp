// The game playing by itself, with no input at all, and what a touch or the options' switch does to it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/dump_script.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const std::string kNumber = "GUIController/AutoPlay/Number";
const std::string kCardScreen = "GameController/MainMenuLevel(Clone)/CardScreen";
const std::string kOptions = "PopUpController/OptionPopUp";

class AutoPlayScenario : public ::testing::Test {
  protected:
    ScenarioRuns runs{"autoplay", 11};

    std::vector<json> Run(const std::string& script, double seconds, const std::vector<double>& dumpsAt) {
        return runs.Run(script, seconds, dumpsAt);
    }
    std::vector<json> Events(const std::string& ev) { return runs.Events(ev); }
    int Errors() { return runs.Errors(); }
    // Scenes loaded after time t, in order.
    std::vector<std::string> Loaded(double after = 0) {
        std::vector<std::string> out;
        for (json& e : Events("scene"))
            if (e["action"] == "loaded" && e["t"].get<double>() > after) out.push_back(e["name"]);
        return out;
    }
};

TEST_F(AutoPlayScenario, HalfAnHourWithNobodyTouchingWalksTabletPlaySceneAndBackAgainAndAgain) {
    std::vector<json> d = Run("", 30 * 60, {33});
    EXPECT_TRUE(IsActive(d[0], kNumber)) << "the countdown shows on the main page";
    EXPECT_EQ(FindObject(d[0], kNumber)->value("text", ""), "3");

    std::vector<std::string> plays;
    for (const std::string& name : Loaded())
        if (name.rfind("Play_", 0) == 0) plays.push_back(name);
    EXPECT_GE(plays.size(), 15u);
    // Vehicles share their hide-and-seek scenes, so a scene may come twice running; the vehicle chosen
    // never repeats within two choices, and the walk visits several scenes.
    std::vector<std::string> chosen;
    for (json& e : runs.Logs("auto-play chose ")) chosen.push_back(e["msg"]);
    EXPECT_GE(chosen.size(), 15u);
    for (size_t i = 1; i < chosen.size(); ++i) {
        EXPECT_NE(chosen[i], chosen[i - 1]) << i;
        if (i > 1) {
            EXPECT_NE(chosen[i], chosen[i - 2]) << i;
        }
    }
    std::set<std::string> distinct(plays.begin(), plays.end());
    EXPECT_GE(distinct.size(), 3u);
    // Every play scene gets automatic taps (each sounds like a child's) and is left for the tablet.
    std::vector<double> playStart, taps;
    for (json& e : Events("scene"))
        if (e["action"] == "loaded" && e["name"].get<std::string>().rfind("Play_", 0) == 0)
            playStart.push_back(e["t"]);
    for (json& e : Events("audio"))
        if (e["clip"] == "Sounds/FX/tap") taps.push_back(e["t"]);
    for (size_t i = 0; i + 1 < playStart.size(); ++i) {
        int inScene = 0;
        for (double t : taps) inScene += t > playStart[i] && t < playStart[i + 1];
        EXPECT_GE(inScene, 1) << plays[i];
    }
    // Each play scene is left for the tablet, or, once all its vehicles are found, started again by the
    // automatic tap (the next-scene control's way on).
    std::vector<std::string> loads = Loaded();
    int returns = 0;
    for (size_t i = 0; i + 1 < loads.size(); ++i) {
        if (loads[i].rfind("Play_", 0) != 0) continue;
        returns += loads[i + 1] == "0_MainMenu";
        EXPECT_TRUE(loads[i + 1] == "0_MainMenu" || loads[i + 1] == loads[i]) << i << ": " << loads[i + 1];
    }
    EXPECT_GE(returns, static_cast<int>(plays.size()) / 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(AutoPlayScenario, ATouchDuringTheCountdownCancelsItAndTwentyQuietSecondsFollow) {
    // Nobody touches for the first half minute: the main page's countdown runs from about 31 s.
    std::vector<json> d = Run(TapAt(33, 0.3, 0.75), 72, {32.5, 34, 62, 71});
    EXPECT_TRUE(IsActive(d[0], kNumber));
    EXPECT_FALSE(IsActive(d[1], kNumber)) << "the touch hid the number";
    EXPECT_FALSE(IsActive(d[2], kCardScreen)) << "nothing automatic in the quiet and idle time after it";
    EXPECT_TRUE(IsActive(d[3], kCardScreen)) << "then the countdown comes back and opens the tablet";
    EXPECT_EQ(Errors(), 0);
}

// The quiet period that a play scene's load began ends while the leave countdown that a later touch's
// restarted timer started runs: it must not cancel that countdown (the number would flash and the scene
// stay another half minute).
TEST_F(AutoPlayScenario, ATouchInAPlaySceneLeavesItFifteenSecondsLaterEvenAsTheLoadsQuietEnds) {
    Run("", 120, {});
    double play = -1;
    for (json& e : Events("scene"))
        if (e["action"] == "loaded" && e["name"].get<std::string>().rfind("Play_", 0) == 0) {
            play = e["t"];
            break;
        }
    ASSERT_GT(play, 0) << "auto-play reached a play scene";
    // The load's quiet period ends about 20 s after it, inside the countdown the touch's timer starts.
    const double touch = play + 7;
    Run(TapAt(touch, 0.5, 0.5), touch + 30, {});
    double left = -1;
    for (json& e : Events("scene"))
        if (e["action"] == "load" && e["name"] == "0_MainMenu" && e["t"].get<double>() > touch) {
            left = e["t"];
            break;
        }
    ASSERT_GT(left, 0) << "the scene was left";
    EXPECT_NEAR(left - touch, 10 + 5, 1) << "10 s of the leave timer, then the 5 s countdown";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(AutoPlayScenario, SwitchedOffInTheOptionsNothingAutomaticHappensForTenMinutes) {
    std::vector<json> menu = Run("", 2.6, {2.5});
    std::string open = TapOn(menu[0], kMainScreenPath + "/OptionsButton", 3);
    std::vector<json> gate = Run(open, 3.9, {3.8});
    std::string script = open + TapGateDigit(gate[0], GateAnswer(gate[0]), 4);
    std::vector<json> options = Run(script, 4.9, {4.8});
    ASSERT_TRUE(IsActive(options[0], kOptions));
    script +=
        TapOn(options[0], kOptions + "/AutoPlayButton", 5) + TapOn(options[0], kOptions + "/CloseButton", 6);
    std::vector<json> d = Run(script, 6 + 10 * 60, {6 + 10 * 60 - 1});
    EXPECT_FALSE(IsActive(d[0], "GUIController/AutoPlay"));
    EXPECT_TRUE(IsActive(d[0], kMainScreenPath)) << "still on the main page";
    EXPECT_TRUE(Loaded(6).empty());
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
