/*
 * Tests the sum a grown-up must solve before a guarded action runs. The fixture builds a pop-up
 * service holding just the gate; Ask opens it and installs a counting callback, and the tests then
 * answer, dismiss or press back and compare the count. An answer closes the gate, so each further
 * attempt needs a new Ask.
 */
#include <regex>

#include "engine/core/random.hpp"
#include "game/menu/MainMenuHelper.hpp"
#include "game/popups/ParentProtectionPopUp.hpp"
#include "tests/game/flow/ui_fixture.hpp"

namespace ui_test {

class GateTest : public UiTest {
  protected:
    ParentProtectionPopUp* gate = nullptr;
    PopUpController* popups = nullptr;

    void MakeGate() {
        popups = MakePopUps([](GameObject& go, PopUpController& c) {
            GameObject* g = GameObject::Create("ParrentProtection", &go.transform());
            auto* p = g->AddComponent<ParentProtectionPopUp>();
            p->hintTextField = GameObject::Create("Q", &g->transform())->AddComponent<UiText>();
            c.scenePopUps.push_back(p);
        });
        // The builder pushes a single pop-up, so index 0 is the gate.
        gate = dynamic_cast<ParentProtectionPopUp*>(popups->scenePopUps[0].get());
    }
    // Opens the gate as the menus do, with an OK callback that counts.
    void Ask(int& oks) {
        ASSERT_EQ(popups->ShowPopUp("ParrentProtection", true), gate);
        // The counter is captured by reference and must outlive every press made on the gate.
        gate->okBtnCallback = [&oks] { ++oks; };
    }
};

TEST_F(GateTest, EveryQuestionIsASumOrDifferenceWithAnAnswerFromOneToEight) {
    MakeGate();
    // One digit from 1 to 9 on each side and a closing equals sign; the groups give the left
    // number, the sign and the right number.
    std::regex form(R"(([1-9]) ([+-]) ([1-9]) =)");
    // Fixed seeds make a failing question repeatable.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Random::InitState(seed);
        gate->GenerateCheck(BoardType::NUMBER);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(gate->checkText, m, form)) << gate->checkText;
        int a = std::stoi(m[1]), b = std::stoi(m[3]);
        int result = m[2] == "+" ? a + b : a - b;
        EXPECT_EQ(result, gate->checkValue) << gate->checkText;
        EXPECT_GE(result, 1);
        EXPECT_LE(result, 8);
        EXPECT_EQ(gate->hintTextField->text, gate->checkText);
    }
}

TEST_F(GateTest, TheRightDigitRunsTheGuardedActionOnceAndAWrongOneOnlyCloses) {
    MakeGate();
    int oks = 0;
    Ask(oks);
    EXPECT_EQ(gate->checkingString.at("whats sky color?"), "jade");
    int right = gate->checkValue;
    gate->PressNember(right);
    EXPECT_TRUE(gate->isSucceed);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(gate->IsShowed());
    gate->PressNember(right);  // a late second tap on a closed gate
    EXPECT_EQ(oks, 1);

    Ask(oks);
    // Never the right digit: an answer of 3 gives 4, and 8 gives 9, which still lies in the range
    // of digits.
    gate->PressNember(gate->checkValue % 9 + 1);
    EXPECT_FALSE(gate->isSucceed);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(gate->IsShowed());
    EXPECT_EQ(popups->Opened(), 0);

    Ask(oks);
    // Tapping beside the gate counts as declining, so the count stays at 1.
    gate->OnBackplatePress();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(gate->IsShowed());
}

TEST_F(GateTest, TheBackKeyClosesTheGateWithoutAnyCallback) {
    MakeGate();
    int oks = 0;
    Ask(oks);
    int cancels = 0;
    gate->cancelBtnCallback = [&] { ++cancels; };
    Back();
    EXPECT_FALSE(gate->IsShowed());
    // Neither counter can go below zero, so a sum of 0 proves that both callbacks stayed silent.
    EXPECT_EQ(oks + cancels, 0);
}

TEST_F(GateTest, EachOpeningAsksANewQuestion) {
    MakeGate();
    int oks = 0;
    std::set<std::string> asked;
    for (int i = 0; i < 12; ++i) {
        Ask(oks);
        asked.insert(gate->checkText);
        gate->OnBackplatePress();
    }
    // Questions are random and may repeat, so twelve openings need only more than three different
    // texts.
    EXPECT_GT(asked.size(), 3u);
}

}  // namespace ui_test
