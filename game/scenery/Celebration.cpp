/*
 * Celebrates with a tune, a spoken praise phrase, confetti and the happy animals' action
 * animations. Play starts them all; each sound is skipped when it has no path configured. Confetti
 * bursts are remembered in confetti_ so that a delayed StopConfetti can end their showers before
 * the objects themselves are destroyed.
 */
#include "game/scenery/Celebration.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/sound/LocalizedAudioSource.hpp"
#include "game/sound/SoundController.hpp"
#include "game/vehicles/Animal.hpp"

namespace game {

using engine::Vec3;

namespace {
// Finds or creates the named child and its audio source, so repeated celebrations reuse one source
// per name. Only a newly added source is put into the mixer group.
engine::AudioSource* SourceOn(engine::GameObject& parent, const std::string& name) {
    engine::Transform* t = parent.transform().Find(name);
    engine::GameObject* go = t ? &t->gameObject() : engine::GameObject::Create(name, &parent.transform());
    if (auto* s = go->GetComponent<engine::AudioSource>()) return s;
    auto* s = go->AddComponent<engine::AudioSource>();
    if (SoundController::IsExist()) SoundController::Instance()->SetToGuiMixerGroup(s);
    return s;
}
}  // namespace

Celebration::Celebration() {
    // Confetti schedules and cancels this call by name, so the text must match the one used there.
    RegisterMethod("StopConfetti", [this] { StopConfetti(); });
}

// The last flakes still fall when the showers stop, and are gone when the confetti is destroyed.
void Celebration::StopConfetti() {
    for (auto& ref : confetti_)
        if (engine::GameObject* go = ref.get())
            if (auto* fx = go->GetComponent<engine::ParticleEffect>()) fx->Stop();
    confetti_.clear();
}

void Celebration::Play(const std::vector<Animal*>& happy) {
    ++count_;
    if (!tunePath.empty()) {
        if (auto clip = SoundController::LoadClipIfExists(tunePath)) {
            engine::AudioSource* tune = SourceOn(gameObject(), "CheerTune");
            tune->SetClip(clip);
            tune->Play();
        }
    }
    if (!praisePaths.empty()) {
        // Steps a small generator of its own. The lowest bits of such a generator repeat after
        // short cycles, so the choice uses the bits from 8 upward. The same phrase may come twice
        // in a row.
        state_ = state_ * 1664525u + 1013904223u;
        const std::string& phrase = praisePaths[(state_ >> 8) % praisePaths.size()];
        engine::AudioSource* voice = SourceOn(gameObject(), "Praise");
        auto* localized = voice->gameObject().GetComponent<LocalizedAudioSource>();
        if (!localized) localized = voice->gameObject().AddComponent<LocalizedAudioSource>();
        localized->myAudioSource = voice;
        localized->CheckLocalization(phrase);
        // Tested after CheckLocalization, so a source left without a clip stays silent.
        if (voice->clip()) voice->PlayDelayed(praiseDelay);
    }
    Confetti();
    // Entries that are null, inactive or disabled are passed over.
    for (Animal* a : happy)
        if (a && a->isActiveAndEnabled()) a->RunActionAnim();
}

// Bursts along the top edge of what the main camera sees, falling through the screen.
void Celebration::Confetti() {
    if (confettiTemplate.empty() || !engine::Resources::HasTemplate(confettiTemplate)) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    for (int i = 0; i < confettiCount; ++i) {
        // Centres each burst in its own equal share of the width: four bursts stand at 0.125,
        // 0.375, 0.625 and 0.875.
        float fx = (i + 0.5f) / static_cast<float>(confettiCount);
        engine::Ray ray = cam->ScreenPointToRay({fx * w, h * 0.95f, 0});
        // A ray almost parallel to the confetti plane would make the division below blow up.
        if (std::abs(ray.direction.z) < 1e-6f) continue;
        // Solves origin.z + d * direction.z = confettiDepth. From z = -10, looking straight along
        // +z at depth 0, d is 10 and the scale k below is 1. A negative d means that the plane
        // lies behind the camera.
        float d = (confettiDepth - ray.origin.z) / ray.direction.z;
        if (d < 0) continue;
        engine::GameObject* go = engine::Resources::Create(confettiTemplate);
        if (!go) continue;
        go->name = "Confetti";
        go->transform().SetPosition(ray.GetPoint(d));
        if (auto* fx = go->GetComponent<engine::ParticleEffect>()) {
            // The template is made for a plane 10 units away; farther planes get bigger, faster flakes.
            const float k = d / 10;
            fx->size = fx->size * k;
            fx->speed = fx->speed * k;
            fx->gravity = fx->gravity * k;
            fx->Clear();  // what it gave out where it was made
            if (!confettiColors.empty()) {
                // Colours repeat in order: with three of them, the fourth burst takes the first
                // again. Each fades to a transparent form of itself.
                engine::Color c = confettiColors[static_cast<size_t>(i) % confettiColors.size()];
                fx->startColor = c;
                fx->endColor = {c.r, c.g, c.b, 0};
            }
        }
        engine::Destroy(go, duration);
        confetti_.emplace_back(go);
    }
    // Without this, a stop still pending from an earlier celebration would cut the new showers
    // short.
    CancelInvoke("StopConfetti");
    // Leaves the last flakes 1.4 seconds to fall before Destroy removes them: a duration of 3
    // stops the showers at 1.6. Durations under 1.4 give a delay of zero.
    Invoke("StopConfetti", std::max(0.0f, duration - 1.4f));
}

}  // namespace game
