/*
 * Answers a touch with a short animation or, for Sparkle, a separate burst. React counts the
 * touch, plays a sound and starts the clock time_; OnFrame advances it, Apply turns it into a
 * scale or rotation relative to the saved rest pose, and Rest puts that pose back. A negative
 * time_ means that no animation is running.
 */
#include "game/scenery/TouchReaction.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawer.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"
#include "engine/time/time.hpp"
#include "game/scenery/TouchReactor.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

using engine::Vec3;

namespace {
constexpr float kPi = 3.14159265f;

// A sound of its own on the object, so the log says who answered; on the interface channel.
engine::AudioSource* OwnSource(engine::GameObject& go) {
    // A source already on the object is used as it is, on whatever channel it has; only a new one
    // is routed.
    if (auto* s = go.GetComponent<engine::AudioSource>()) return s;
    auto* s = go.AddComponent<engine::AudioSource>();
    if (SoundController::IsExist()) SoundController::Instance()->SetToGuiMixerGroup(s);
    return s;
}
}  // namespace

// Merges the boxes of the enabled drawers and enlarges the half-size by 1 + padding. With nothing
// drawn it returns false and leaves out untouched.
bool TouchReaction::TouchBounds(engine::Bounds& out) const {
    bool any = false;
    Vec3 lo, hi;
    for (engine::Drawer* d : gameObject().GetComponentsInChildren<engine::Drawer>(false)) {
        engine::Bounds b;
        if (!d->isActiveAndEnabled() || !d->GetDrawnBounds(b)) continue;
        // The first box seeds both corners; merging it with their default values could stretch the
        // result.
        if (!any) {
            lo = b.min();
            hi = b.max();
        } else {
            lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y), std::min(lo.z, b.min().z)};
            hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y), std::max(hi.z, b.max().z)};
        }
        any = true;
    }
    if (!any) return false;
    out = {(lo + hi) * 0.5f, (hi - lo) * 0.5f * (1 + padding)};
    return true;
}

void TouchReaction::React(Vec3 at, bool withSound) {
    ++count_;
    if (withSound) PlaySound();
    if (kind == Kind::Sparkle) {
        if (!burstTemplate.empty() && engine::Resources::HasTemplate(burstTemplate)) {
            engine::GameObject* burst = engine::Resources::Create(burstTemplate);
            if (burst) {
                burst->transform().SetPosition(at);
                if (auto* fx = burst->GetComponent<engine::ParticleEffect>()) {
                    // Made for a plane 10 units from the camera: farther planes get bigger stars.
                    engine::Camera* cam = engine::Camera::main();
                    // At 20 units k is 2, so size, speed and gravity all double and the burst
                    // keeps its shape.
                    const float k = cam ? Vec3::Distance(at, cam->transform().position()) / 10 : 1;
                    fx->size = fx->size * k;
                    fx->speed = fx->speed * k;
                    fx->gravity = fx->gravity * k;
                    fx->Clear();  // what it gave out where it was made
                    fx->Play();
                }
                engine::Destroy(burst, 1.2);
            }
        }
        // Sparkle leaves time_ alone, so OnFrame and Rest have nothing to do for it.
        return;
    }
    // Saved only when idle: a second touch in mid-bounce would otherwise record the squashed scale
    // as the rest pose. The clock still restarts.
    if (time_ < 0) {
        restScale_ = transform().localScale();
        restRotation_ = transform().localRotation();
    }
    // The first step shows on this very frame.
    time_ = 1.0f / 60;
    Apply(time_);
}

void TouchReaction::PlaySound() {
    if (!TouchReactor::IsExist()) return;
    std::shared_ptr<engine::AudioClip> clip = TouchReactor::Instance()->NextClip();
    if (!clip) return;
    // Fetched only once there is a clip, so an object without a sound to play gains no source.
    engine::AudioSource* s = OwnSource(gameObject());
    s->SetClip(clip);
    s->Play();
}

void TouchReaction::DescribeForDump(engine::Json& object) const {
    // Indexed by the value of kind, so the order must match the enum and a new kind needs a name
    // here.
    static constexpr const char* kNames[] = {"bounce", "wiggle", "spin", "blink", "puff", "sparkle"};
    object["reaction"] = {
        {"kind", kNames[static_cast<int>(kind)]}, {"reacting", isReacting()}, {"count", count_}};
}

void TouchReaction::OnActivate() {
    if (!TouchReactor::IsExist()) TouchReactor::Instance();
}

void TouchReaction::OnFrame() {
    if (time_ < 0) return;
    time_ += static_cast<float>(engine::Time::deltaTime());
    if (time_ >= duration) {
        Rest();
        return;
    }
    Apply(time_);
}

void TouchReaction::OnDeactivate() {
    // OnFrame cannot finish the reaction while the object is inactive, so the pose is put back
    // now.
    if (time_ >= 0) Rest();
}

void TouchReaction::Rest() {
    time_ = -1;
    // Restores only what Apply moved for this kind, so kind must not change while a reaction runs.
    if (kind == Kind::Wiggle || kind == Kind::Spin)
        transform().SetLocalRotation(restRotation_);
    else
        transform().SetLocalScale(restScale_);
}

// u runs 0..1 over the reaction; every curve starts and ends at rest.
void TouchReaction::Apply(float t) {
    // Durations under 0.05 s count as 0.05, which also rules out dividing by zero.
    float u = std::clamp(t / std::max(duration, 0.05f), 0.0f, 1.0f);
    float fade = 1 - u;
    Vec3 s = restScale_;
    float degrees = 0;
    switch (kind) {
        case Kind::Bounce: {  // squash, stretch, settle
            // Three fading half-waves: at u = 1/6 the sine is 1 and fade 5/6, so an amount of 0.12
            // makes it 10% wider and 10% lower.
            float w = std::sin(u * 3 * kPi) * fade * amount;
            s = {s.x * (1 + w), s.y * (1 - w), s.z};
            break;
        }
        case Kind::Wiggle:
            // Two full swings, dying away; an amount of 0.1 stays under 10 degrees.
            degrees = std::sin(u * 4 * kPi) * fade * amount * 100;
            break;
        case Kind::Spin:  // one whole turn, eased
            // Slow at both ends: u = 0.25 gives 56.25 degrees rather than 90.
            degrees = 360 * (u * u * (3 - 2 * u));
            break;
        case Kind::Blink: {  // shut and open again, like an eye
            // Height falls to 15% at u = 0.5 and returns; the width is then 8.5% greater.
            float k = u < 0.5f ? 1 - u * 2 * 0.85f : 0.15f + (u - 0.5f) * 2 * 0.85f;
            s = {s.x * (1 + (1 - k) * 0.1f), s.y * k, s.z};
            break;
        }
        case Kind::Puff: {  // swell up and breathe out
            // One long swell with a fading ripple on top: at u = 0.5 the ripple subtracts, so an
            // amount of 0.2 gives 1.17.
            float w = 1 + std::sin(u * kPi) * amount + std::sin(u * 3 * kPi) * fade * amount * 0.3f;
            s = s * w;
            break;
        }
        case Kind::Sparkle:
            break;
    }
    // Only what the kind moves, so an owner turning or scaling the object keeps the rest.
    if (kind == Kind::Wiggle || kind == Kind::Spin)
        transform().SetLocalRotation(restRotation_ * engine::Quat::AngleAxis(degrees, {0, 0, 1}));
    else
        transform().SetLocalScale(s);
}

}  // namespace game
