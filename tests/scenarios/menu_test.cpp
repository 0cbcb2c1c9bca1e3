// The parental gate, the options and quitting, driven only by scripts. Tap positions come from a dump
// of an earlier run with the same seed and the same input up to the dumped frame, so the second run
// sees the same question.
#include <gtest/gtest.h>

#include <regex>

#include "tests/support/runner.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const json* Find(const json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// "at T tap X Y" at the centre of an object's rectangle.
std::string TapOn(const json& dump, const std::string& path, double t) {
    const json* o = Find(dump, path);
    if (!o || !o->contains("rect")) return "# missing " + path + "\n";
    auto r = (*o)["rect"];
    double w = dump["screen"][0].get<double>(), h = dump["screen"][1].get<double>();
    double x = (r[0].get<double>() + r[2].get<double>()) / 2 / w,
           y = (r[1].get<double>() + r[3].get<double>()) / 2 / h;
    return "at " + std::to_string(t) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

const std::string kGate = "PopUpController/ParrentProtection";
const std::string kMain = "GameController/MainMenuLevel(Clone)/MainScreen";

class MenuScenario : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    json Run(const std::string& script, int frames, int dumpFrame, RunResult* result = nullptr,
             const std::string& name = "d.json") {
        WriteText(dir / "s.txt", script);
        RunResult r = RunVroom(
            {"--headless", "--frames", std::to_string(frames), "--seed", "77", "--script",
             (dir / "s.txt").string(), "--prefs", (dir / "prefs.json").string(), "--events",
             (dir / "e.jsonl").string(), "--dump", std::to_string(dumpFrame) + ":" + (dir / name).string()},
            dir);
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        if (result) *result = r;
        if (!std::filesystem::exists(dir / name)) return json::object();
        return json::parse(ReadText(dir / name));
    }

    // Opens the gate with the first line of the script, then reads its question and answers it.
    int Answer(const json& dump) {
        const json* q = Find(dump, kGate + "/Panel/Question");
        if (!q) return -1;
        std::smatch m;
        std::string text = (*q)["text"];
        std::regex form(R"(([1-9]) ([+-]) ([1-9]) =)");
        if (!std::regex_match(text, m, form)) return -1;
        int a = std::stoi(m[1]), b = std::stoi(m[3]);
        return m[2] == "+" ? a + b : a - b;
    }
    std::string Digit(const json& dump, int d, double t) {
        return TapOn(dump, kGate + "/Panel/Digits/Digit_" + std::to_string(d), t);
    }
    bool Active(const json& dump, const std::string& path) {
        const json* o = Find(dump, path);
        return o && (*o)["active"].get<bool>();
    }
};

TEST_F(MenuScenario, TheOptionsButtonAsksTheGateAndTheRightAnswerOpensTheOptions) {
    dir = ScratchDir("menu-options");
    json first = Run("at 3 tap 0.9375 0.889\n", 240, 230);  // the options button, top right
    ASSERT_TRUE(Active(first, kGate));
    int answer = Answer(first);
    ASSERT_GE(answer, 1);
    ASSERT_LE(answer, 8);
    json second = Run("at 3 tap 0.9375 0.889\n" + Digit(first, answer, 4), 300, 290);
    EXPECT_FALSE(Active(second, kGate));
    EXPECT_TRUE(Active(second, "PopUpController/OptionPopUp"));
    EXPECT_TRUE(Active(second, "PopUpController/Backdrop"));
}

TEST_F(MenuScenario, AWrongAnswerClosesTheGateAndLeavesTheMainScreen) {
    dir = ScratchDir("menu-wrong");
    json first = Run("at 3 tap 0.9375 0.889\n", 240, 230);
    int answer = Answer(first);
    ASSERT_GE(answer, 1);
    json second = Run("at 3 tap 0.9375 0.889\n" + Digit(first, answer % 9 + 1, 4), 320, 310);
    EXPECT_FALSE(Active(second, kGate));
    EXPECT_FALSE(Active(second, "PopUpController/OptionPopUp"));
    EXPECT_FALSE(Active(second, "PopUpController/Backdrop")) << "the veil has cleared";
    EXPECT_TRUE(Active(second, kMain));
}

TEST_F(MenuScenario, BackOnTheMainScreenPassesTheGateAndConfirmingQuits) {
    dir = ScratchDir("menu-quit");
    json first = Run("at 3 tap 0.0625 0.889\n", 240, 230);  // the back arrow, top left
    int answer = Answer(first);
    ASSERT_GE(answer, 1);
    std::string script = "at 3 tap 0.0625 0.889\n" + Digit(first, answer, 4);
    json second = Run(script, 300, 290, nullptr, "d2.json");
    ASSERT_TRUE(Active(second, "PopUpController/DefaultPopUp")) << "the quit confirmation";
    EXPECT_EQ((*Find(second, "PopUpController/DefaultPopUp/Panel/Content"))["text"],
              "DO YOU WANT\nTO QUIT THE GAME?");
    RunResult r;
    Run(script + TapOn(second, "PopUpController/DefaultPopUp/Panel/OkButton", 5.5), 3000, 2990, &r,
        "d3.json");
    EXPECT_EQ(r.exitCode, 0);
    long quitFrame = -1;
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        if (e["ev"] == "app" && e["action"] == "quit") quitFrame = e["f"];
    EXPECT_GT(quitFrame, 0);
    EXPECT_LT(quitFrame, 400) << "quit right after the confirmation, not at the frame limit";
}

}  // namespace
