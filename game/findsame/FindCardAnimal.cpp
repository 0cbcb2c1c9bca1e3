/*
 * Drives the mascot's win show: WinAnim zeroes the clock and sets emmitParticle, OnFrame then
 * spawns bubbles through EmitStep, and CancelParticle ends the stream after 10 seconds. Touches
 * come in separately through BlowUpParticle, which searches the particles of the same bubble
 * system. HappyAnim stands apart from both and only plays the character's action.
 */
#include "game/findsame/FindCardAnimal.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/scenery/MyParticleSystem.hpp"
#include "game/scenery/Particle.hpp"
#include "game/vehicles/Animal.hpp"

namespace game {

using engine::Random;
using engine::Vec3;

void FindCardAnimal::OnCreate() {
    RegisterMethod("CancelParticle", [this] { CancelParticle(); });
    animal = gameObject().GetComponent<Animal>();
    if (MyParticleSystem* bubbles = myParticleSystem.get()) bubbles->blowParticle = blowParticles;
    transform().SetLocalScale({kScale, kScale, kScale});
}

void FindCardAnimal::HappyAnim() {
    if (Animal* a = animal.get()) a->RunActionAnim();
}

void FindCardAnimal::WinAnim(float time) {
    winTime = time;
    HappyAnim();
    ttime = 0;
    emmitParticle = true;
    // A win soon after another drops the earlier stop, which would otherwise cut this stream
    // short.
    CancelInvoke();
    Invoke("CancelParticle", 10);
}

void FindCardAnimal::OnFrame() {
    if (emmitParticle) EmitStep();
}

void FindCardAnimal::EmitStep() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    emmitTime += dt;
    ttime += dt;
    // With winTime 10 the slowdown starts at 7 seconds: at 9 seconds late is 2, so the wait before
    // the next bubble grows by 0.3 seconds.
    const float late = ttime - (winTime - 3);
    const float threshold = late > 0 ? emmitRate + late * 0.15f : emmitRate;
    if (emmitTime < threshold) return;
    MyParticleSystem* bubbles = myParticleSystem.get();
    const float r = Random::Range(emmitRateRange.x, emmitRateRange.y);
    emmitRate = (bubbles ? bubbles->spawnPeriod : 0) + r;
    emmitTime = emmitRate - emmitTime;
    if (!bubbles) return;
    const Vec3 at = bubbles->transform().position() + Vec3{Random::Range(-1.0f, 0.3f), 0, 0};
    bubbles->SpawnParticle(at, {0, 1});
}

// Bubbles not yet dead each get their own random lifetime, so they do not all end together.
void FindCardAnimal::CancelParticle() {
    emmitParticle = false;
    if (MyParticleSystem* bubbles = myParticleSystem.get())
        for (engine::Ref<Particle>& p : bubbles->particles)
            if (p && !p->isDead()) p->lifeTime = Random::Range(0.5f, 1.0f);
}

bool FindCardAnimal::BlowUpParticle(TouchLocalController* touch) {
    if (isAlreadyTapped || !touch) return false;
    // Set before the search, so a miss also uses up the frame's one try; OnAfterFrame clears it.
    isAlreadyTapped = true;
    MyParticleSystem* bubbles = myParticleSystem.get();
    if (!bubbles) return false;
    const Vec3 at = touch->GetTapInSceneCoord();
    for (engine::Ref<Particle>& p : bubbles->particles) {
        if (!p || p->lifeTime <= 0) continue;
        const Vec3 c = p->transform().position();
        if ((engine::Vec2{c.x, c.y} - engine::Vec2{at.x, at.y}).Length() <= kPopRadius) {
            p->lifeTime = 0;
            return true;
        }
    }
    return false;
}

}  // namespace game
