// The plain message dialog: one text, OK and cancel (the quit confirmation is one).
#pragma once

#include "engine/ui/ui_text.hpp"
#include "game/flow/PopUp.hpp"

namespace game {

class DefaultPopUp : public PopUp {
    ENGINE_COMPONENT(DefaultPopUp)
  public:
    engine::Ref<engine::UiText> contentText;  // may be absent

    bool Open() override { return PopUp::Open(); }
    void SetContent(PopUpCallBack pOnOkPress, PopUpCallBack pOnCancelPress, PopUpCallBack pOnClosePress,
                    const std::string& contentStr) override {
        PopUp::SetContent(std::move(pOnOkPress), std::move(pOnCancelPress), std::move(pOnClosePress),
                          contentStr);
        if (engine::UiText* t = contentText.get()) t->text = contentStr;
    }
    void OnClickPress() { PlayClick(); }
};

}  // namespace game
