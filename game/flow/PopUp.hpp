// Base of every dialog: opens and closes (with the clips "Open" and "Close" when it has a clip player),
// reports its buttons to callbacks, falling back to the handler lists bound on its template.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/animation_player.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/flow/BaseEventData.hpp"

namespace game {

using PopUpCallBack = std::function<void()>;

class PopUp : public engine::Component {
    ENGINE_COMPONENT(PopUp)
  public:
    PopUpCallBack openCallback;
    PopUpCallBack closeCallback;
    PopUpCallBack okBtnCallback;
    PopUpCallBack cancelBtnCallback;
    HandlerList openCallbackTriger;
    HandlerList closeCallbackTriger;
    HandlerList okBtnCallbackTriger;
    HandlerList cancelBtnCallbackTriger;
    bool useManualBlackBack = false;
    bool isShowed = false;
    bool isDontDelete = false;  // setting on a template: retained and reused after closing
    engine::Ref<engine::AnimationPlayer> myAnimation;

    PopUp();

    // False when it was already open.
    virtual bool Open();
    // False when it was not open.
    virtual bool Close();
    // Stores the three callbacks; the base ignores the content.
    virtual void SetContent(PopUpCallBack pOnOkPress, PopUpCallBack pOnCancelPress,
                            PopUpCallBack pOnClosePress, const std::string& content);
    virtual void OkBtnPress();
    virtual void CancelBtnPress();

    void PlayClick();
    void u_Close() { Close(); }
    void PrepareScenePopUp() { isDontDelete = true; }

    bool IsUseManualBlackBack() const { return useManualBlackBack; }
    bool IsShowed() const { return isShowed; }
    bool IsDontDelete() const { return isDontDelete; }

  protected:
    void OnCreate() override;
    void OnOpenEnd();
    void OnCloseEnd();
    // Callback if set, else the bound handlers, else closing.
    void Press(const PopUpCallBack& callback, const HandlerList& trigger);
    static void Fire(const PopUpCallBack& callback, const HandlerList& trigger);

  private:
    void FindAnimation();
};

}  // namespace game
