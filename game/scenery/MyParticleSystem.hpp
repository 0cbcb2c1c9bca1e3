// A system of floating bubbles taken from a pool: scenes ask it to spawn them; it steps them on the
// fixed step and pops each whose life has run out, with one of five pop sounds (never the same one
// twice in a row) and a burst where it was. It never keeps more than maxParticle alive: asked for one
// more, it makes the oldest die early instead.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_effect.hpp"
#include "game/scenery/Particle.hpp"
#include "game/scenery/ParticlesPool.hpp"

namespace game {

class MyParticleSystem : public engine::Component {
    ENGINE_COMPONENT(MyParticleSystem)
  public:
    static constexpr const char* kPopSoundPath = "Sounds/FX/pops";  // + 1 … 5
    static constexpr int kPopSounds = 5;
    static constexpr int kPoolFill = 20;

    engine::Ref<engine::Transform> particleHolder;  // none: the system itself
    float spawnPeriod = 1;
    int maxParticle = 70;
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::White();
    std::string particleTemplate;
    std::vector<engine::Ref<Particle>> particles;  // oldest first
    engine::Ref<ParticlesPool> poolParticle;
    engine::Vec2 startXAccelerationRange, startYAccelerationRange;
    engine::Vec2 startXVelocityRange, startYVelocityRange;
    engine::Vec2 startLifeRange{3, 5};
    engine::Vec2 startEndScale{0.2f, 1};
    engine::Vec2 velRndSpeedUp;
    float envDensity = 1;
    bool useScalePeriod = true;
    engine::Vec2 startForce;
    std::vector<engine::Ref<engine::AudioSource>> blowUpSource;
    engine::Ref<engine::ParticleEffect> blowParticle;
    int prevRndBlowUpSound = -1;

    // A new particle at origin (force is not used: every particle gets startForce); none at the cap.
    Particle* SpawnParticle(engine::Vec3 origin, engine::Vec2 force = {});
    engine::Transform* GetParticleHolder() { return particleHolder ? particleHolder.get() : &transform(); }
    void PlayBlowSound(float volume);

  protected:
    void OnCreate() override;
    void OnFixedStep() override;
};

}  // namespace game
