// One floating bubble of a MyParticleSystem: it grows at the emitter, then drifts up with a random
// wobble and spin, its colour easing towards its end colour, until its life runs out. Stepped by its
// system on the fixed step; its velocities are per step.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class MyParticleSystem;

class Particle : public engine::Component {
    ENGINE_COMPONENT(Particle)
  public:
    static inline float reShootLifeSpeedUp = 0.1f;

    engine::Vec3 tmpPosition;
    engine::Vec2 acceleration;
    engine::Vec2 velocity;
    engine::Vec3 rotVelocity;
    engine::Vec3 rotVelocityFluctuation;
    float envDensity = 1;
    engine::Vec2 velRndSpeedUp;
    engine::Ref<MyParticleSystem> myParticleSystem;
    float lifeTime = 0;  // seconds left; a scene sets 0 to pop it at the next step
    engine::Color tmpColor = engine::Color::White();
    engine::Color endColor = engine::Color::White();
    engine::Vec3 tmpScale{1, 1, 1};
    float endScale = 1;
    bool isReShoot = false;
    engine::Vec3 prev_rotVelocityFluctuation;
    engine::Vec3 next_rotVelocityFluctuation;
    int ticks = 0;
    engine::Vec2 speedUp;
    engine::Vec2 next_speedUp;

    void Shoot(engine::Vec3 origin, engine::Vec2 startForce, engine::Color startColor, engine::Color endColor,
               float startScale, float endScale, engine::Vec2 startAcceleration,
               engine::Vec2 startVelocityXRange, engine::Vec2 startVelocityYRange, engine::Vec2 lifeRange);
    void updateParticle();
    void ReShoot() { isReShoot = true; }
    bool isDead() const { return lifeTime <= 0; }

  private:
    void ShowColor();
};

}  // namespace game
