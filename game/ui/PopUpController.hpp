// The pop-up service: the dialog stack, the shared backdrop and the back key. It starts here with what
// the scene flow needs (the back key at the top level, the backdrop's fade) and grows with the dialogs.
#pragma once

#include "game/core/Singleton.hpp"

namespace game {

class FadePlane;

class PopUpController : public Singleton<PopUpController> {
    ENGINE_COMPONENT(PopUpController)
public:
    engine::Ref<FadePlane> fadePanel;

    void AfterInitInstance() override {}
    bool IsFadePanelFading() const;
    void ShowAppQuitPopUp();
    bool HasOpenPopUp() const { return false; }

protected:
    void OnFrame() override;
};

}  // namespace game
