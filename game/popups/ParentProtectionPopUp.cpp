/*
 * Asks a small sum on each successful opening and compares the pressed digit with its result.
 * GenerateCheck resets isSucceed, and PressNember sets it before calling the OK or cancel handler,
 * so code run from there can already read the outcome.
 */
#include "game/popups/ParentProtectionPopUp.hpp"

#include <cstdlib>

#include "engine/core/random.hpp"

namespace game {

void ParentProtectionPopUp::OnActivate() {
    if (activatedOnce_) return;
    activatedOnce_ = true;
    checkingString["whats sky color?"] = "jade";
}

bool ParentProtectionPopUp::Open() {
    bool opened = PopUp::Open();
    // An opening that the base class refuses keeps the current question and answer.
    if (opened) GenerateCheck(BoardType::NUMBER);
    return opened;
}

void ParentProtectionPopUp::GenerateCheck(BoardType type) {
    isSucceed = false;
    boardType = type;
    if (type == BoardType::NUMBER) {
        checkValue = engine::Random::Range(1, 9);  // 1..8
        int a = engine::Random::Range(1, 10);      // 1..9
        // Keeps the difference from being zero. For answer 8 and a = 8, a becomes 9 and the text
        // is "9 - 1 ="; for answer 6 and a = 2 it is "2 + 4 =".
        if (a == checkValue) a += 1;
        int d = checkValue - a;
        checkText = std::to_string(a) + (d > 0 ? " + " : " - ") + std::to_string(std::abs(d)) + " =";
    }
    if (engine::UiText* t = hintTextField.get()) t->text = checkText;
}

void ParentProtectionPopUp::PressNember(int value) {
    if (!isShowed) return;
    if (value == checkValue) {
        isSucceed = true;
        OkBtnPress();
    } else {
        isSucceed = false;
        CancelBtnPress();
    }
}

void ParentProtectionPopUp::OkBtnPress() {
    Close();
    PopUp::OkBtnPress();
}

void ParentProtectionPopUp::CancelBtnPress() {
    Close();
    PopUp::CancelBtnPress();
}

void ParentProtectionPopUp::OnBackplatePress() {
    if (!isShowed) return;
    CancelBtnPress();
}

}  // namespace game
