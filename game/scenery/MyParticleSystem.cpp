/*
 * Spawns, steps and retires pooled bubbles. OnCreate prepares the pop sources and fills the pool;
 * SpawnParticle takes a particle from it, sets it up and appends it to the list; OnFixedStep steps
 * the listed ones and hands each spent one back to the pool with a sound and a burst.
 */
#include "game/scenery/MyParticleSystem.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

using engine::Random;
using engine::Vec2;
using engine::Vec3;

void MyParticleSystem::OnCreate() {
    blowUpSource.clear();
    for (int i = 1; i <= kPopSounds; ++i) {
        // One source for each clip, so a new pop does not cut off a different one that is still
        // sounding.
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Load(kPopSoundPath + std::to_string(i)));
        source->playOnActivate = false;
        // Only a running sound service: a scene started on its own has none, and must not make one.
        if (SoundController::IsExist()) SoundController::Instance()->SetToAnimalMixerGroup(source);
        blowUpSource.emplace_back(source);
    }
    poolParticle = gameObject().AddComponent<ParticlesPool>();
    engine::GameObject* prototype =
        particleTemplate.empty() ? nullptr : engine::Resources::Load(particleTemplate);
    Particle* templ = prototype ? prototype->GetComponent<Particle>() : nullptr;
    if (!templ) {
        engine::Log::Warning(gameObject().Path() + ": particle template \"" + particleTemplate +
                             "\" has no Particle; no bubbles");
        return;
    }
    poolParticle->FillPool(kPoolFill, GetParticleHolder(), templ);
}

Particle* MyParticleSystem::SpawnParticle(Vec3 origin, Vec2 /*force*/) {
    // References whose particle is gone are dropped first: they must not count against the cap,
    // and front() below is dereferenced.
    std::erase_if(particles, [](const engine::Ref<Particle>& p) { return !p; });
    // At the cap the oldest is only marked to age faster and leaves the list in a later fixed
    // step, so callers must accept null. The empty check covers a maxParticle of 0.
    if (static_cast<int>(particles.size()) >= maxParticle) {
        if (!particles.empty()) particles.front()->ReShoot();
        return nullptr;
    }
    ParticlesPool* pool = poolParticle.get();
    Particle* p = pool ? pool->GetObject(GetParticleHolder()) : nullptr;
    if (!p) return nullptr;
    origin.z = transform().position().z;
    p->envDensity = std::max(envDensity, 1.0f);
    // Has to be set before Shoot, which reads useScalePeriod through it.
    p->myParticleSystem = this;
    p->rotVelocity = {0, 0, 1};
    p->rotVelocityFluctuation = {0, 0, 1};
    p->velRndSpeedUp = velRndSpeedUp;
    engine::Color from = engine::Color::Lerp(startColor, endColor, Random::value());
    engine::Color to = engine::Color::Lerp(startColor, endColor, Random::value());
    Vec2 accel{Random::Range(startXAccelerationRange.x, startXAccelerationRange.y),
               Random::Range(startYAccelerationRange.x, startYAccelerationRange.y)};
    p->Shoot(origin, startForce, from, to, startEndScale.x, startEndScale.y, accel, startXVelocityRange,
             startYVelocityRange, startLifeRange);
    particles.emplace_back(p);
    return p;
}

void MyParticleSystem::OnFixedStep() {
    // Walks backwards so that erasing entry n does not shift the entries still to be visited.
    for (size_t n = particles.size(); n-- > 0;) {
        Particle* p = particles[n].get();
        if (!p) {
            particles.erase(particles.begin() + static_cast<long>(n));
            continue;
        }
        p->updateParticle();
        if (p->lifeTime > 0) continue;
        PlayBlowSound(1);
        // Read before the particle goes back to the pool, because the burst needs the place where
        // it popped.
        Vec3 at = p->transform().position();
        particles.erase(particles.begin() + static_cast<long>(n));
        if (ParticlesPool* pool = poolParticle.get()) pool->AddToPool(p);
        if (engine::ParticleEffect* burst = blowParticle.get()) {
            // One burst effect serves every pop; it keeps its own z, so its depth does not change.
            Vec3 b = burst->transform().position();
            burst->transform().SetPosition({at.x, at.y, b.z});
            burst->Play();
        }
    }
}

void MyParticleSystem::PlayBlowSound(float volume) {
    if (blowUpSource.empty()) return;
    int count = static_cast<int>(blowUpSource.size());
    int pick = Random::Range(0, count);
    // A repeat moves on to the next source, wrapping round: with five, drawing 4 after 4 gives 0.
    // A lone source simply plays again.
    if (pick == prevRndBlowUpSound) pick = (pick + 1) % count;
    prevRndBlowUpSound = pick;
    if (engine::AudioSource* source = blowUpSource[static_cast<size_t>(pick)].get()) {
        source->volume = volume;
        source->Play();
    }
}

}  // namespace game
