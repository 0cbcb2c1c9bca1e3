/*
 * Advances an angle by timeScale times the curve's value and hands its sine and cosine to the
 * material.
 */
#include "game/scenery/Portal.hpp"

#include <cmath>

#include "engine/time/time.hpp"

namespace game {

void Portal::OnFrame() {
    float dt = static_cast<float>(engine::Time::deltaTime());
    time += dt;
    cachedTime += timeScale * timeScaleCurve.Evaluate(time) * dt;
    if (!portalMaterial) return;
    portalMaterial->SetFloat(kRotateSin, std::sin(cachedTime));
    portalMaterial->SetFloat(kRotateCos, std::cos(cachedTime));
}

void Portal::OnDestroyed() {
    if (!portalMaterial) return;
    // Sine 0 and cosine 1 describe an angle of zero.
    portalMaterial->SetFloat(kRotateSin, 0);
    portalMaterial->SetFloat(kRotateCos, 1);
}

}  // namespace game
