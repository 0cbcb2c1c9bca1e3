/*
 * Lets the animation event named Cheer start two optional effects, and routes the cheer's audio
 * source to the GUI mixer group at creation.
 */
#include "game/jigsaw/CardCelebration.hpp"

#include "game/sound/SoundController.hpp"

namespace game {

CardCelebration::CardCelebration() {
    RegisterMethod("Cheer", [this] {
        if (engine::ParticleEffect* s = sparkle.get()) s->Play();
        if (engine::AudioSource* a = cheer.get()) a->Play();
    });
}

void CardCelebration::OnCreate() {
    if (SoundController::IsExist())
        if (engine::AudioSource* a = cheer.get()) SoundController::Instance()->SetToGuiMixerGroup(a);
}

}  // namespace game
