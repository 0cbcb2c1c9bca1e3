/*
 * Follows the linked owner and works out size and opacity from its rise above the starting height
 * and, when the anchor is positive, from the distance to that anchor. OnCreate caches the height,
 * opacity and scale that OnFrame starts from, so the fading does not compound from frame to frame.
 */
#include "game/scenery/ShadowLinker.hpp"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;

void ShadowLinker::OnCreate() {
    shadowPrj = gameObject().GetComponent<engine::ProjectedShadow>();
    cacheA = shadowPrj ? shadowPrj->opacity : 1;
    cacheScale = transform().localScale();
    if (engine::GameObject* link = shadowLink.get()) {
        cacheY = link->transform().position().y;
        transform().SetPosition(link->transform().position() + shadowShift);
    }
}

void ShadowLinker::OnFrame() {
    engine::GameObject* link = shadowLink.get();
    if (!link) return;
    Vec3 L = link->transform().position();
    Vec3 P = transform().position();
    transform().SetPosition(
        {L.x + shadowShift.x, (yIsUp ? cacheY : L.y) + shadowShift.y, isZfixed ? L.z + shadowShift.z : P.z});
    float o = 0;
    // A threshold of 0 turns the drop test off.
    if (shadowOnLowerTreshold == 0 || L.y >= cacheY - shadowOnLowerTreshold) {
        if (useRotation) {
            float turn = Vec3::Dot(link->transform().eulerAngles(), zRotateMask);
            transform().SetRotation(engine::Quat::AngleAxis(turn, {0, 0, 1}));
        }
        if (!yIsUp && !scaledByY) return;
        float u = std::clamp((L.y - cacheY) * yUpScaleFactor, 0.0f, 1.0f);
        float c =
            xDependerAnchor > 0 ? std::clamp(std::fabs(P.x - xDependerAnchor) / xFactorMul, 0.0f, 1.0f) : 0;
        if (scaledByY) transform().SetLocalScale(cacheScale * ((1 - u) * (1 - c)));
        if (!yIsUp) return;
        // With no anchor, a rise of 0.5 at yUpScaleFactor 1 gives u 0.5; aUpScaleFactor 0.8 then
        // leaves 60% of the starting opacity.
        o = (1 - c * aUpScaleFactor) * cacheA * (1 - u * aUpScaleFactor);
    }
    if (engine::ProjectedShadow* shadow = shadowPrj.get()) shadow->opacity = o;
}

}  // namespace game
