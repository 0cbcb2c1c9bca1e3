/*
 * Emits particles at the effect's position, moves them each frame and draws them all as one batch.
 * Play() and the steady rate both go through Emit(), while Simulate() ages, moves and removes
 * particles before it adds new ones. Each change to the particles raises moved_, which stands for
 * them in the inputs' stamp, so a new way of changing them must raise it too.
 */
#include "engine/render/particle_effect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/json.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/transform.hpp"
#include "engine/time/time.hpp"

namespace engine {

namespace {
// The ends may come in either order.
float Between(Vec2 range) {
    return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}
constexpr int kDotSegments = 10;
}  // namespace

void ParticleEffect::OnActivate() {
    if (playOnActivate) Play();
}

void ParticleEffect::OnFrame() {
    Simulate(static_cast<float>(Time::deltaTime()));
}

void ParticleEffect::Play() {
    // Live particles are left alone, so a second Play() adds to them.
    emitting_ = emissionRate > 0;
    owed_ = 0;
    Emit(std::max(burstCount, 0));
}

void ParticleEffect::Emit(int count) {
    Vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        // Half the spread lies to each side: direction 90 with spread 60 gives angles from 60 to
        // 120 degrees.
        float a = (direction + Random::Range(-0.5f, 0.5f) * spread) * kDeg2Rad;
        float s = Between(speed);
        p.velocity = {std::cos(a) * s, std::sin(a) * s};
        // The floor keeps age / life in Collect from dividing by zero.
        p.life = std::max(Between(lifetime), 0.01f);
        p.size = Between(size);
        p.angle = Random::Range(0.0f, 360.0f);
        p.spin = Between(spin);
        particles_.push_back(p);
    }
    if (count > 0) ++moved_;
}

void ParticleEffect::Simulate(float dt) {
    // Written this way round so that a NaN step is turned away along with zero and negative ones.
    if (!(dt > 0)) return;
    if (!particles_.empty()) ++moved_;
    // With drag 1 and a step of 0.5 s this is 1 / 1.5, about 0.67. It never goes below zero, so a
    // long step slows a particle but cannot turn it back.
    float keep = 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += Vec3(p.velocity * dt);
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Emission comes last, so new particles are first drawn where they were born, at age 0.
    if (emitting_) {
        owed_ += emissionRate * dt;
        // At 10 per second a step of 0.25 s earns 2.5: two are emitted and 0.5 waits for the next
        // step.
        int n = static_cast<int>(owed_);
        owed_ -= static_cast<float>(n);
        Emit(n);
    }
}

uint64_t ParticleEffect::inputsStamp() const {
    return memo_.Stamp(Inputs{moved_, startColor, endColor, endSize, ArtInputs::Of(art.get())},
                       [] { return Nowhere{}; });
}

void ParticleEffect::Collect(DrawSink& out) const {
    if (particles_.empty()) return;
    const Mesh* shape = art ? art->mesh().get() : nullptr;
    float artScale = 1;
    if (shape) {
        Vec2 lowerLeft, box;
        art->Box(lowerLeft, box);
        float biggest = std::max(box.x, box.y);
        // Scales the art's longer side to 1, so a 4 by 2 box is scaled by 0.25 and the particle's
        // size becomes that side's length. An empty box is left unscaled.
        artScale = biggest > 0 ? 1.0f / biggest : 1.0f;
    }
    DrawBatch& b = out.emplace_back();  // in the sink's kept room
    for (const Particle& p : particles_) {
        float k = Clamp01(p.age / p.life);
        Color c = Color::Lerp(startColor, endColor, k);
        float s = p.size * Lerp(1.0f, endSize, k);
        float ca = std::cos(p.angle * kDeg2Rad), sa = std::sin(p.angle * kDeg2Rad);
        auto place = [&](Vec3 v) {
            return p.position + Vec3{(v.x * ca - v.y * sa) * s, (v.x * sa + v.y * ca) * s, 0};
        };
        // All particles share the batch, so each one's indices start after the vertices already
        // there.
        int base = static_cast<int>(b.vertices.size());
        if (shape) {
            for (size_t i = 0; i < shape->vertices().size(); ++i)
                b.vertices.push_back({place(shape->vertices()[i] * artScale), shape->colors()[i] * c, {}});
            for (int idx : shape->triangles()) b.indices.push_back(base + idx);
            continue;
        }
        // A dot: a fan, solid in the middle and fading at the rim.
        b.vertices.push_back({p.position, c, {}});
        Color rim = {c.r, c.g, c.b, 0};
        for (int i = 0; i < kDotSegments; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / kDotSegments;
            // The radius of 0.5 makes the particle's size the dot's diameter.
            b.vertices.push_back({place({0.5f * std::cos(a), 0.5f * std::sin(a), 0}), rim, {}});
        }
        // The remainder closes the fan: the last triangle joins rim vertex 10 back to rim vertex
        // 1.
        for (int i = 0; i < kDotSegments; ++i)
            b.indices.insert(b.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % kDotSegments});
    }
}

void ParticleEffect::DescribeForDump(Json& object) const {
    Drawer::DescribeForDump(object);
    object["particles"] = particleCount();
}

}  // namespace engine
