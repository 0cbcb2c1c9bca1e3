/*
 * Jolts the holder and lets it settle. JerkUp sets a push and a spin, and OnFrame damps both while
 * pulling position and rotation back to rest.
 */
#include "game/jigsaw/BuildedPuzzleHolder.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/transform.hpp"
#include "engine/time/time.hpp"
#include "game/flow/PlayerInfo.hpp"

namespace game {

using engine::Quat;
using engine::Vec3;

BuildedPuzzleHolder::BuildedPuzzleHolder() {
    RegisterMethod("UnFreeze", [this] { UnFreeze(); });
}

void BuildedPuzzleHolder::OnCreate() {
    isFreeze = true;
    Invoke("UnFreeze", beginFreezeDelay);
}

void BuildedPuzzleHolder::OnActivate() {
    jerk = {};
    angularV = 0;
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalRotation(Quat::Identity());
}

float BuildedPuzzleHolder::JoltFactor(int n, float w) {
    // Avoids a division by zero.
    if (n == 0) n = 1;
    return (static_cast<float>(n) - w) / static_cast<float>(n) + 0.1f;
}

void BuildedPuzzleHolder::JerkUp(Vec3 hookedPos, int sceneID, float power) {
    if (isFreeze) return;
    // Raised before the factor is taken, so the first jolt already uses weight 2: with 10 entries
    // the factors run 0.9, 0.8, 0.7.
    weight += 1;
    PlayerInfo* player = PlayerInfo::Instance();
    const float f = JoltFactor(player ? player->PuzzlesForLevel(sceneID) : 0, weight);
    engine::Vec2 d{hookedPos.x, hookedPos.y};
    // A hook point at the centre has no direction, so that jolt only spins.
    engine::Vec2 dir = d.Length() > 0.00001f ? d * (1.0f / d.Length()) : engine::Vec2{0, 0};
    engine::Vec2 j = dir * (-jerkPower) * power * f;
    jerk = {j.x, j.y, 0};
    angularV = f * engine::Random::Range(-1.0f, 1.0f) * angularJerkPower;
}

void BuildedPuzzleHolder::OnFrame() {
    engine::Transform& t = transform();
    jerk = jerk * areaDensity;
    Vec3 p = t.localPosition() + jerk * static_cast<float>(engine::Time::deltaTime());
    // Each frame removes 15% of the remaining offset, whatever the frame's length.
    t.SetLocalPosition(p + (Vec3{0, 0, 0} - p) * 0.15f);
    angularV *= areaDensity;
    t.Rotate({0, 0, angularV});
    t.SetLocalRotation(Quat::Slerp(t.localRotation(), Quat::Identity(), 0.15f));
}

}  // namespace game
