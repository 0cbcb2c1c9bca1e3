// The pop-up service: finds dialogs by name (retained ones, or fresh copies of templates), keeps the
// stack of open ones, darkens and clears the shared backdrop, answers the back key and offers the
// quit confirmation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Singleton.hpp"
#include "game/flow/PopUp.hpp"

namespace game {

class FadePlane;

class PopUpController : public Singleton<PopUpController> {
    ENGINE_COMPONENT(PopUpController)
  public:
    static constexpr const char* kQuitConfirmKey = "POPUP_QUIT_GAME_CONFIRM";

    // Settings.
    std::vector<std::string> popUpTemplates;  // template paths; a pop-up's name is the last segment
    std::string defaultPopUpTemplate;         // template path; only its name is used
    engine::Ref<FadePlane> fadePanel;         // the shared backdrop; may be absent
    std::vector<engine::Ref<PopUp>> scenePopUps;

    // Run-time state.
    std::vector<engine::Ref<PopUp>> openPopUps;  // oldest first
    std::map<std::string, engine::Ref<PopUp>> scenePopUpsByName;

    void AfterInitInstance() override;

    // Finds or creates the pop-up and shows it; nullptr for an unknown name.
    PopUp* ShowPopUp(const std::string& scenePopUpName, bool clearCallbacks);
    void ShowPopUp(PopUp* popUp);
    void ShowDefaultPopUp(PopUpCallBack pOnOkPress, PopUpCallBack pOnCancelPress, PopUpCallBack pOnClosePress,
                          const std::string& contentStr);
    void ShowAppQuitPopUp();
    void ClosePopUp(PopUp* popUp);
    void ClosePopUp(const std::string& popUpName);
    void CloseFrontPopUp();
    void CloseAll();
    void AppQuit();

    int Opened() const;
    bool IsFaded() const;
    bool IsFadePanelFading() const { return IsFaded(); }
    bool HasOpenPopUp() const { return Opened() > 0; }

    // The name a template's copies carry: its path's last segment.
    static std::string TemplateName(const std::string& path);

  protected:
    void OnFrame() override;

  private:
    void Prune();
};

}  // namespace game
