/*
 * Turns touches into taps: the tracker's callback looks up the touched object, its TappedObject
 * reacts, and the name banner hears of it last.
 */
#include "game/hideseek/SceneController.hpp"

#include "engine/core/random.hpp"
#include "game/hideseek/TappedNameController.hpp"
#include "game/input/TappedObject.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

void SceneController::OnCreate() {
    touchLocalController = gameObject().GetComponent<TouchLocalController>();
    if (TouchLocalController* t = touchLocalController.get()) {
        engine::Ref<SceneController> self(this);
        // The callback holds a Ref and checks it at each touch, so it does nothing once the
        // controller is gone.
        t->startTouchCallback = [self](TouchData& d, engine::Vec2 p) {
            if (SceneController* s = self.get()) s->OnTap(d, p);
        };
    }
    const std::string& music = engine::Random::Range(0, 2) == 0 ? music1 : music2;
    if (SoundController* sound = SoundController::Instance()) sound->SwitchBackground(music, false);
}

void SceneController::OnTap(TouchData&, engine::Vec2) {
    if (TouchLocalController* t = touchLocalController.get()) OnTap(t->GetTappedObject());
}

void SceneController::OnTap(engine::GameObject* go) {
    if (!go) return;
    engine::Ref<TappedObject> tapped = go->GetComponent<TappedObject>();
    // A plate's box sits on a child body while the HidePlate is on the parent, so one level up is
    // searched too.
    if (!tapped) {
        engine::Transform* parent = go->transform().parent();
        if (parent) tapped = parent->gameObject().GetComponent<TappedObject>();
    }
    if (tapped) {
        if (SoundController* sound = SoundController::Instance()) sound->PlayTap();
        if (tapped) tapped->OnTap();
    }
    // Told after OnTap, so the banner judges the state the tap left; null means nothing tappable
    // was hit.
    if (TappedNameController* banner = tappedNameController.get()) banner->OnTapEvent(tapped.get());
}

}  // namespace game
