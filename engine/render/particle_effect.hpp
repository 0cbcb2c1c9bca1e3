// Particle effects: small bursts and streams of short-lived particles (droplets of a popped bubble, the
// sparkle at a worm's head). Particles live in world space once emitted, so moving the effect and
// playing it again starts a new burst there while the last one finishes. Each particle is the effect's
// art (fitted to the particle's size) or, without art, a soft round dot; it fades from startColor to
// endColor and shrinks or grows to endSize times its size over its life.
#pragma once

#include <memory>
#include <vector>

#include "engine/art/art.hpp"
#include "engine/render/drawer.hpp"
#include "engine/render/drawer_inputs.hpp"

namespace engine {

class ParticleEffect : public Drawer {
    ENGINE_COMPONENT(ParticleEffect)
  public:
    int burstCount = 12;     // emitted at once by Play()
    float emissionRate = 0;  // per second while playing (0: bursts only)
    bool playOnActivate = false;
    Vec2 lifetime{0.4f, 0.8f};  // seconds, a random value in the range per particle
    Vec2 speed{1, 3};           // world units per second
    float direction = 90;       // degrees, counter-clockwise from +x
    float spread = 360;         // degrees around direction
    Vec2 size{0.1f, 0.2f};      // world units
    float endSize = 0.3f;       // size factor at the end of a particle's life
    Vec2 spin{-180, 180};       // degrees per second
    Vec2 gravity{0, -4};
    float drag = 1;  // per second
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    std::shared_ptr<Art> art;

    void Play();
    void Stop() { emitting_ = false; }  // live particles finish their lives
    void Clear() {
        particles_.clear();
        ++moved_;
    }
    bool isEmitting() const { return emitting_; }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Moves every particle on by dt seconds (the effect does this itself every frame).
    void Simulate(float dt);

    void Collect(DrawSink& out) const override;
    // Moves whenever the particles move, come or go, or a field they are drawn with changes.
    uint64_t inputsStamp() const override;
    void DescribeForDump(Json& object) const override;

  protected:
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }
    void OnFrame() override;

  private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, life = 1, size = 0.1f, angle = 0, spin = 0;
    };
    void Emit(int count);

    // What the particles are drawn from besides themselves (the count of their moves stands for them).
    struct Inputs {
        uint64_t moved = 0;
        Color startColor, endColor;
        float endSize = 0;
        ArtInputs art;
        bool operator==(const Inputs&) const = default;
    };
    struct Nowhere {  // particles live in world space: where the effect is does not move them
        bool operator==(const Nowhere&) const = default;
    };

    std::vector<Particle> particles_;
    uint64_t moved_ = 0;  // counts the changes of particles_
    InputsMemo<Inputs, Nowhere> memo_;
    bool emitting_ = false;
    float owed_ = 0;  // fraction of a particle the rate has earned
};

}  // namespace engine
