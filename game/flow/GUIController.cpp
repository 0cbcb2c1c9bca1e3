/*
 * Switches the child menus on at start, hides the registered ones on the first activation, and
 * passes input switching, click sounds and quit requests on to the objects that handle them.
 */
#include "game/flow/GUIController.hpp"

#include "game/flow/GameController.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

void GUIController::AfterInitInstance() {
    for (engine::Transform* child : transform().children())
        if (child->gameObject().GetComponent<AbstractMenu>()) child->gameObject().SetActive(true);
}

void GUIController::OnActivate() {
    // Later activations leave the menus as they are, so one opened in the meantime is not hidden.
    if (hidOnFirstActivation_) return;
    hidOnFirstActivation_ = true;
    AbstractMenu::HideAll();
}

// Switching off is never held back; only switching on can be refused.
void GUIController::SetEventSystemActive(bool isActive) {
    // The transition under way switches it on when it ends.
    if (isActive && GameController::IsExist() && GameController::Instance()->IsInputHeldByTransition())
        return;
    if (engine::Component* es = eventSystem.get()) es->SetEnabled(isActive);
}

bool GUIController::IsEventSystemActive() const {
    engine::Component* es = eventSystem.get();
    return es && es->enabled();
}

void GUIController::OnClickSoundPlay() {
    if (SoundController* s = SoundController::Instance()) s->PlayClick();
}

void GUIController::AppQuit() {
    if (PopUpController* p = PopUpController::Instance()) p->ShowAppQuitPopUp();
}

}  // namespace game
