/*
 * Carries one pooled bubble through its life. Shoot resets its state and runs a first step, after
 * which the owning system calls updateParticle on the fixed step. A step either grows the bubble
 * while holding it at the system's position or moves it by a damped velocity; both ways it then
 * ages, recolours and spins.
 */
#include "game/scenery/Particle.hpp"

#include <algorithm>

#include "engine/art/art_drawer.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/scenery/MyParticleSystem.hpp"

namespace game {

using engine::Random;
using engine::Vec2;
using engine::Vec3;

namespace {
float Between(Vec2 range) {
    return Random::Range(range.x, range.y);
}
// Eases red, green and blue only; alpha stays as it was in from, so a bubble keeps the alpha it
// was shot with.
engine::Color MoveColour(engine::Color from, engine::Color to, float k) {
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k, from.a};
}
}  // namespace

void Particle::Shoot(Vec3 origin, Vec2 startForce, engine::Color startColor, engine::Color endColor_,
                     float startScale, float endScale_, Vec2 startAcceleration, Vec2 startVelocityXRange,
                     Vec2 startVelocityYRange, Vec2 lifeRange) {
    acceleration = startAcceleration;
    velocity = Vec2{Between(startVelocityXRange), Between(startVelocityYRange)} + startForce;
    tmpPosition = origin;
    lifeTime = Between(lifeRange);
    endScale = Random::Range(0.5f * endScale_, endScale_);
    tmpColor = startColor;
    endColor = endColor_;
    ShowColor();
    MyParticleSystem* system = myParticleSystem.get();
    // Without the scale period the bubble starts at full size, so updateParticle moves it from the
    // first step.
    float s = system && !system->useScalePeriod ? endScale : startScale;
    tmpScale = {s, s, s};
    transform().SetLocalScale(tmpScale);
    isReShoot = false;
    transform().SetRotation(engine::Quat::Identity());
    ticks = 0;
    // Nothing above sets the transform's position; this first step does, so a reused bubble does
    // not show where its last life ended.
    updateParticle();
}

void Particle::updateParticle() {
    float dt = static_cast<float>(engine::Time::fixedDeltaTime());
    ++ticks;
    MyParticleSystem* system = myParticleSystem.get();
    // Growth is 0.3 a second, so going from 0.2 to 0.8 takes two seconds, and life runs down
    // meanwhile. Comparing x is enough because the three axes stay equal.
    if (system && system->useScalePeriod && tmpScale.x < endScale) {
        tmpScale += Vec3{1, 1, 1} * (dt * 0.3f);
        transform().SetLocalScale(tmpScale);
        tmpPosition = system->transform().position();
        transform().SetPosition(tmpPosition);
    } else {
        Vec2 b = velocity + acceleration + speedUp;
        if (tmpPosition.y > 0.65f) {
            envDensity += (50 - envDensity) * 0.0075f;
            speedUp.x = std::clamp(1.03f * speedUp.x, -0.1f, 0.1f);
        }
        // Density is the drag: at density 2 a steady push of 0.01 settles at 0.01 a step, while at
        // 1 nothing slows the bubble.
        velocity = b / std::max(envDensity, 1.0f);
        tmpPosition += Vec3(velocity);
        transform().SetPosition(tmpPosition);
    }
    // With a step of 0.02 s, 3 s of life lasts 150 steps, but only 25 after ReShoot, which takes a
    // further 0.1 s each step.
    lifeTime = std::max(lifeTime - dt - (isReShoot ? reShootLifeSpeedUp : 0.0f), 0.0f);
    ShowColor();
    tmpColor = MoveColour(tmpColor, endColor, 0.03f);
    if (ticks % 10 == 0) {
        Vec3 f = rotVelocityFluctuation;
        next_rotVelocityFluctuation = {Random::Range(-f.x, f.x), Random::Range(-f.y, f.y),
                                       Random::Range(-f.z, f.z)};
    }
    next_speedUp = {Random::Range(-velRndSpeedUp.x, velRndSpeedUp.x),
                    Random::Range(-0.1f * velRndSpeedUp.y, velRndSpeedUp.y)};
    speedUp += (next_speedUp - speedUp) * 0.02f;
    prev_rotVelocityFluctuation += (next_rotVelocityFluctuation - prev_rotVelocityFluctuation) * 0.05f;
    transform().Rotate(prev_rotVelocityFluctuation + rotVelocity);
}

void Particle::ShowColor() {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteDrawer>())
        sprite->color = tmpColor;
    else if (auto* art = gameObject().GetComponent<engine::ArtDrawer>())
        art->color = tmpColor;
}

}  // namespace game
