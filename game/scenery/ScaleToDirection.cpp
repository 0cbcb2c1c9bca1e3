/*
 * Compares the position with the previous frame's along directionMask to choose a facing, then
 * eases dstScale towards it and writes the signed size to the axes picked by scaleMask.
 */
#include "game/scenery/ScaleToDirection.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"
#include "engine/scene/transform.hpp"
#include "engine/time/time.hpp"

namespace game {

using engine::Vec3;

void ScaleToDirection::OnCreate() {
    tmpScale = transform().localScale();
    dstScale = Vec3::Dot(scaleMask, tmpScale) >= 0 ? 1.0f : -1.0f;
    prevPos = transform().position();
}

void ScaleToDirection::OnActivate() {
    // Otherwise a move made while inactive would count as motion in the first frame back.
    prevPos = transform().position();
}

void ScaleToDirection::OnFrame() {
    Vec3 P = transform().position();
    // Standing still aims for the sign already reached, so a flip halted before crossing zero
    // turns back.
    float kept = dstScale >= 0 ? 1.0f : -1.0f;
    float target = kept;
    if (isActive) {
        float m = Vec3::Dot(directionMask, P - prevPos);
        if (m > 0)
            target = static_cast<float>(defSizeLock);
        else if (m < 0)
            target = static_cast<float>(-defSizeLock);
    }
    if (target != dstScale) {
        float k = engine::Clamp01(scaleChangeSpeed * engine::FrameSixtieths(engine::Time::deltaTime()));
        dstScale += (target - dstScale) * k;
        // Easing alone would only approach the target, so the last 0.1 is a snap.
        if (std::fabs(target - dstScale) < 0.1f) dstScale = target;
        auto axis = [&](float mask, float base) { return mask == 1 ? dstScale * std::fabs(base) : base; };
        Vec3 now = transform().localScale();
        transform().SetLocalScale({axis(scaleMask.x, tmpScale.x),
                                   NotCacheYScale ? now.y : axis(scaleMask.y, tmpScale.y),
                                   axis(scaleMask.z, tmpScale.z)});
    }
    prevPos = P;
}

}  // namespace game
