/*
 * Takes a dialog through opening, button presses and closing. Open and Close flip isShowed at once
 * and tell the PopUpController, then finish in OnOpenEnd or OnCloseEnd, either after the clip's
 * length or immediately when no clip can play. Callbacks set in code take precedence over handlers
 * bound on the template.
 */
#include "game/flow/PopUp.hpp"

#include "game/flow/GUIController.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

namespace {
BaseEventData EventData() {
    GUIController* gui = GUIController::Instance();
    return gui ? gui->BuildBaseEventData() : BaseEventData{};
}
}  // namespace

PopUp::PopUp() {
    RegisterMethod("OnOpenEnd", [this] { OnOpenEnd(); });
    RegisterMethod("OnCloseEnd", [this] { OnCloseEnd(); });
}

void PopUp::OnCreate() {
    FindAnimation();
}

void PopUp::FindAnimation() {
    if (!myAnimation) myAnimation = gameObject().GetComponent<engine::AnimationPlayer>();
}

bool PopUp::Open() {
    if (isShowed) return false;
    gameObject().SetActive(true);
    FindAnimation();
    // Set before the clip starts, so a second Open during the animation returns false.
    isShowed = true;
    if (PopUpController* c = PopUpController::Instance()) c->ShowPopUp(this);
    engine::AnimationPlayer* anim = myAnimation.get();
    if (anim && anim->HasClip("Open")) {
        anim->Play("Open");
        Invoke("OnOpenEnd", anim->GetClipLength("Open"));
    } else {
        OnOpenEnd();
    }
    return true;
}

bool PopUp::Close() {
    if (!isShowed) return false;
    isShowed = false;
    if (PopUpController* c = PopUpController::Instance()) c->ClosePopUp(this);
    engine::AnimationPlayer* anim = myAnimation.get();
    // An inactive or disabled dialog skips the clip and finishes closing at once.
    if (anim && anim->HasClip("Close") && isActiveAndEnabled()) {
        anim->Play("Close");
        Invoke("OnCloseEnd", anim->GetClipLength("Close"));
    } else {
        OnCloseEnd();
    }
    return true;
}

void PopUp::Fire(const PopUpCallBack& callback, const HandlerList& trigger) {
    // The handlers run only when no callback is set, never in addition to it.
    if (callback) {
        PopUpCallBack run = callback;  // the callback may replace itself
        run();
    } else if (trigger.listenerCount() > 0) {
        trigger.Invoke(EventData());
    }
}

void PopUp::OnOpenEnd() {
    Fire(openCallback, openCallbackTriger);
}

void PopUp::OnCloseEnd() {
    Fire(closeCallback, closeCallbackTriger);
    if (isShowed) return;  // reopened by its close callback
    // A retained dialog is only switched off and can be opened again; otherwise the object is
    // destroyed, and pointers to it must not be used afterwards.
    if (isDontDelete)
        gameObject().SetActive(false);
    else
        engine::Destroy(&gameObject());
}

void PopUp::SetContent(PopUpCallBack pOnOkPress, PopUpCallBack pOnCancelPress, PopUpCallBack pOnClosePress,
                       const std::string&) {
    okBtnCallback = std::move(pOnOkPress);
    cancelBtnCallback = std::move(pOnCancelPress);
    // Runs on every completed close, including one that follows OK or Cancel.
    closeCallback = std::move(pOnClosePress);
}

void PopUp::Press(const PopUpCallBack& callback, const HandlerList& trigger) {
    // A button with a callback or handler does not close the dialog by itself; that code has to
    // call Close.
    if (callback || trigger.listenerCount() > 0)
        Fire(callback, trigger);
    else
        Close();
}

void PopUp::OkBtnPress() {
    Press(okBtnCallback, okBtnCallbackTriger);
}

void PopUp::CancelBtnPress() {
    Press(cancelBtnCallback, cancelBtnCallbackTriger);
}

void PopUp::PlayClick() {
    if (SoundController* s = SoundController::Instance()) s->PlayClick();
}

}  // namespace game
