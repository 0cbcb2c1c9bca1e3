/*
 * Shows and speaks the name of a tapped vehicle. An accepted tap waits in tappedGO until the
 * delayed call passes the name to RunAnim, which starts the slide and leaves the text in nextText.
 * OnFrame eases the height and puts that text on the label at the right moment.
 */
#include "game/hideseek/TappedNameController.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/time/time.hpp"
#include "game/hideseek/HidePlate.hpp"
#include "game/vehicles/Animal.hpp"

namespace game {

TappedNameController::TappedNameController() {
    // Invoke and CancelInvoke find these methods by name, so the strings must match the ones used
    // below.
    RegisterMethod("tapEventDelayed", [this] { tapEventDelayed(); });
    RegisterMethod("HideUp", [this] { HideUp(); });
    RegisterMethod("ShowUp", [this] { ShowUp(); });
}

void TappedNameController::OnCreate() {
    isShowed = false;
    lerp = 0.05f;
    lerp2 = 0.1f;
    currentY = dstY = hideY;
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, hideY, p.z});
    prevY = hideY;
    // The scene controller reports taps only to a banner registered here.
    if (SceneController* s = sceneController.get()) s->tappedNameController = this;
}

// Null fails both casts and is refused, so a tap on nothing leaves the banner alone.
bool TappedNameController::Accepts(TappedObject* tapped) {
    if (auto* plate = dynamic_cast<HidePlate*>(tapped))
        return plate->attachedAnimalCount() > 0 && !plate->HasPlateOnTop();
    if (auto* animal = dynamic_cast<Animal*>(tapped)) {
        TapCover* plate = animal->parentPlate.get();
        return !plate || plate->WasTapped();
    }
    return false;
}

void TappedNameController::OnTapEvent(TappedObject* tapped) {
    if (!Accepts(tapped)) return;
    // Of several quick taps only the last accepted one is named; a refused tap has already
    // returned and leaves the waiting name in place.
    CancelInvoke("tapEventDelayed");
    tappedGO = tapped;
    Invoke("tapEventDelayed", kNameDelay);
}

void TappedNameController::tapEventDelayed() {
    TappedObject* t = tappedGO.get();
    // The object may have gone during the delay.
    if (!t) return;
    Animal* animal = dynamic_cast<Animal*>(t);
    if (auto* plate = dynamic_cast<HidePlate*>(t)) animal = plate->firstAnimalAttached();
    if (!animal) return;
    RunAnim(animal->soundPath + animal->soundPrefix + "_name", animal->animalName);
}

void TappedNameController::StartShowing() {
    currentY = hideY;
    dstY = showY;
    // Read before isShowed is set: a banner already out restarts with the slower factors.
    if (isShowed) {
        lerp = 0.05f;
        lerp2 = 0.1f;
    } else {
        lerp = 0.1f;
        lerp2 = 0.15f;
    }
    isShowed = true;
}

void TappedNameController::RunAnim(const std::string& sound, const std::string& text) {
    engine::AnimationPlayer* anim = textAnimation.get();
    if (!anim) return;
    // The same name while shown does not restart the hide timer, so repeated taps do not keep the
    // banner out longer.
    if (text != lastTextName || !isShowed) {
        lastTextName = text;
        anim->Play("ShowUp");
        StartShowing();
        CancelInvoke("HideUp");
        Invoke("HideUp", showDuration);
    }
    if (LocalizedAudioSource* voice = localAudioSource.get()) voice->PlayClip(sound);
    if (!openSounds.empty()) {
        size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(openSounds.size())));
        if (engine::AudioSource* s = openSounds[i].get()) s->Play();
    }
    nextText = text;
}

void TappedNameController::ShowUp() {
    StartShowing();
}

void TappedNameController::HideUp() {
    isShowed = false;
    dstY = hideY;
    lerp = 0.05f;
    lerp2 = 0.1f;
}

void TappedNameController::OnFrame() {
    // At 60 frames a second s is 1.5, so a fresh show moves currentY about 15% of the way in its
    // first frame, from 20 to about 19.1. The clamps stop a long frame from overshooting the
    // target.
    float s = static_cast<float>(engine::Time::deltaTime()) * 90.0f;
    lerp += std::clamp(0.00075f * s, 0.0f, 1.0f) * (0.5f - lerp);
    lerp2 += std::clamp(0.00035f * s, 0.0f, 1.0f) * (1.0f - lerp2);
    currentY += (dstY - currentY) * std::clamp(s * lerp, 0.0f, 1.0f);
    engine::Vec3 p = transform().localPosition();
    float y = p.y + std::clamp(s * lerp2, 0.0f, 1.0f) * (currentY - p.y);
    transform().SetLocalPosition({p.x, y, p.z});
    // With hideY above showY, moving down means coming into view.
    if (nextText && y < prevY) {
        if (LocalText* label = localText.get()) label->SetText(*nextText + "_name");
        nextText.reset();
    }
    prevY = y;
}

}  // namespace game
