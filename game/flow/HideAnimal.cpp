/*
 * Slides the object between a shown and a hidden position by closing part of the remaining
 * distance each frame. Start and stop calls and taps only change the flags and the offset that
 * OnFrame reads; delayed steps go through Invoke under the names registered in the constructor.
 */
#include "game/flow/HideAnimal.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/while_alive.hpp"
#include "game/flow/TouchLocalController.hpp"

namespace game {

HideAnimal::HideAnimal() {
    RegisterMethod("EnableShow", [this] { EnableShow(); });
    RegisterMethod("ShowMe", [this] { ShowMe(); });
}

void HideAnimal::OnCreate() {
    if (!touchLocalController) touchLocalController = gameObject().GetComponent<TouchLocalController>();
    if (TouchLocalController* t = touchLocalController.get())
        t->startTouchCallback = engine::WhileAlive(this, &HideAnimal::TapCallBack);
}

void HideAnimal::StartShowing() {
    CancelInvoke();
    state = State::SHOW;
    gameObject().SetActive(true);
    isShowing = true;
    Invoke("EnableShow", 1.0);
}

void HideAnimal::StopShowing() {
    // A pending ShowMe or EnableShow would otherwise flip state or isShowing back and stop the
    // move out.
    CancelInvoke();
    state = State::HIDE;
    isShowing = false;
}

void HideAnimal::TapCallBack(TouchData&, engine::Vec2) {
    TouchLocalController* t = touchLocalController.get();
    engine::GameObject* touched = t ? t->GetTappedObject() : nullptr;
    // Only a direct child of this object counts as a hit.
    if (touched && touched->transform().parent() == &transform()) HideMe();
}

void HideAnimal::HideMe() {
    state = State::SHOW_LITTLE;
    // Quick taps add up; the offset then shrinks by 5% a frame, from 5 to 4.75 and so on.
    totalHideShiftLocalPoint += hideShiftLocalPoint;
    Invoke("ShowMe", afterTapDelay);
}

void HideAnimal::OnFrame() {
    engine::Vec3 pos = transform().localPosition();
    if (isShowing) {
        engine::Vec3 target = showLocalPoint + totalHideShiftLocalPoint;
        transform().SetLocalPosition(pos + (target - pos) * 0.1f);
        totalHideShiftLocalPoint = totalHideShiftLocalPoint * 0.95f;
    } else if (state == State::HIDE) {
        transform().SetLocalPosition(pos + (hideLocalPoint - pos) * 0.025f);
        // Only x is compared: starting 200 away, an undisturbed move takes about 146 frames to
        // come within 5 and switch the object off.
        if (std::fabs(transform().localPosition().x - hideLocalPoint.x) < 5.0f) gameObject().SetActive(false);
    }
}

}  // namespace game
