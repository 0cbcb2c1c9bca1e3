// The parental gate, the options and quitting, driven only by scripts. Tap positions come from a dump
// of an earlier run with the same seed and the same input up to the dumped frame, so the second run
// sees the same question.
#include <gtest/gtest.h>

#include "tests/support/dump_script.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const std::string& kGate = kGatePath;
const std::string& kMain = kMainScreenPath;

class MenuScenario : public ::testing::Test {
  protected:
    // Each test sets this before its first Run; all runs of one test share the folder, and the
    // quit test reads its events from there afterwards.
    std::filesystem::path dir;

    // Callers keep dumpFrame below frames, so the run reaches the frame to be dumped. Pass result
    // only when the exit code matters.
    json Run(const std::string& script, int frames, int dumpFrame, RunResult* result = nullptr) {
        RunOutput out =
            RunScenario(dir, {.script = script, .frames = frames, .dumps = {dumpFrame}, .seed = 77});
        if (result) *result = out.result;
        return out.Dump(dumpFrame);
    }
};

TEST_F(MenuScenario, TheOptionsButtonAsksTheGateAndTheRightAnswerOpensTheOptions) {
    dir = ScratchDir("menu-options");
    json first = Run("at 3 tap 0.9375 0.889\n", 240, 230);  // the options button, top right
    ASSERT_TRUE(IsActive(first, kGate));
    int answer = GateAnswer(first);
    ASSERT_GE(answer, 1);
    ASSERT_LE(answer, 8);
    // At 60 frames a second the digit tap at 4 s falls on frame 240, after the dump at 230, so
    // both runs have had the same input when the question is read.
    json second = Run("at 3 tap 0.9375 0.889\n" + TapGateDigit(first, answer, 4), 300, 290);
    EXPECT_FALSE(IsActive(second, kGate));
    EXPECT_TRUE(IsActive(second, "PopUpController/OptionPopUp"));
    EXPECT_TRUE(IsActive(second, "PopUpController/Backdrop"));
}

TEST_F(MenuScenario, AWrongAnswerClosesTheGateAndLeavesTheMainScreen) {
    dir = ScratchDir("menu-wrong");
    json first = Run("at 3 tap 0.9375 0.889\n", 240, 230);
    int answer = GateAnswer(first);
    ASSERT_GE(answer, 1);
    // The remainder plus one gives a digit from 1 to 9 that differs from the answer: 4 gives 5, 8
    // gives 9, and 9 would wrap to 1.
    json second = Run("at 3 tap 0.9375 0.889\n" + TapGateDigit(first, answer % 9 + 1, 4), 320, 310);
    EXPECT_FALSE(IsActive(second, kGate));
    EXPECT_FALSE(IsActive(second, "PopUpController/OptionPopUp"));
    EXPECT_FALSE(IsActive(second, "PopUpController/Backdrop")) << "the veil has cleared";
    EXPECT_TRUE(IsActive(second, kMain));
}

TEST_F(MenuScenario, BackOnTheMainScreenPassesTheGateAndConfirmingQuits) {
    dir = ScratchDir("menu-quit");
    json first = Run("at 3 tap 0.0625 0.889\n", 240, 230);  // the back arrow, top left
    int answer = GateAnswer(first);
    ASSERT_GE(answer, 1);
    std::string script = "at 3 tap 0.0625 0.889\n" + TapGateDigit(first, answer, 4);
    json second = Run(script, 300, 290);
    ASSERT_TRUE(IsActive(second, "PopUpController/DefaultPopUp")) << "the quit confirmation";
    EXPECT_EQ((*FindObject(second, "PopUpController/DefaultPopUp/Panel/Content"))["text"],
              "DO YOU WANT\nTO QUIT THE GAME?");
    RunResult r;
    Run(script + TapOn(second, "PopUpController/DefaultPopUp/Panel/OkButton", 5.5), 3000, 2990, &r);
    EXPECT_EQ(r.exitCode, 0);
    // Stays at -1 when no quit event is logged, which fails the first check below.
    long quitFrame = -1;
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        if (e["ev"] == "app" && e["action"] == "quit") quitFrame = e["f"];
    EXPECT_GT(quitFrame, 0);
    // The confirming tap at 5.5 s is frame 330, so the quit has 70 frames to follow, while the
    // run's own limit is 3000.
    EXPECT_LT(quitFrame, 400) << "quit right after the confirmation, not at the frame limit";
}

}  // namespace
