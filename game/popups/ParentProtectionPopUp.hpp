// The parental gate "ParrentProtection": a small sum a young child cannot answer. A right digit closes
// the gate and runs its OK callback (the guarded action); a wrong digit or a tap beside the panel only
// closes it. Every opening asks a new question.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/ui/ui_text.hpp"
#include "game/flow/PopUp.hpp"

namespace game {

enum class BoardType : int32_t { NUMBER = 0, COLOR = 1, CHARS = 2 };

class ParentProtectionPopUp : public PopUp {
    ENGINE_COMPONENT(ParentProtectionPopUp)
  public:
    // Settings.
    engine::Ref<engine::UiText> hintTextField;
    engine::Ref<engine::GameObject> numberBord;
    engine::Ref<engine::GameObject> colorBoard;
    engine::Ref<engine::GameObject> charsBoard;

    // Run-time state.
    int32_t checkValue = 0;
    std::string checkText;
    BoardType boardType = BoardType::NUMBER;
    std::map<std::string, std::string> checkingString;
    bool isSucceed = false;

    bool Open() override;
    void GenerateCheck(BoardType type);
    // The digit buttons' handler. Only answers while the gate is open: a second tap during the closing
    // clip would otherwise run the guarded action twice.
    void PressNember(int value);
    void OkBtnPress() override;
    void CancelBtnPress() override;
    void OnBackplatePress();

  protected:
    void OnActivate() override;

  private:
    bool activatedOnce_ = false;
};

}  // namespace game
