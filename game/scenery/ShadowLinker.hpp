// A shadow that follows its owner along the ground: it stays at the owner's starting height, and
// fades and shrinks as the owner rises, fades with distance from an anchor, and vanishes when the
// owner drops below its start by more than a threshold.
#pragma once

#include "engine/render/projected_shadow.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class ShadowLinker : public engine::Component {
    ENGINE_COMPONENT(ShadowLinker)
  public:
    engine::Ref<engine::GameObject> shadowLink;
    bool isZfixed = true;
    engine::Vec3 shadowShift;
    bool yIsUp = true;
    float yUpScaleFactor = 1;
    float aUpScaleFactor = 1;
    float xDependerAnchor = 0;
    float cacheY = 0;
    float cacheA = 1;
    engine::Vec3 cacheScale;
    engine::Ref<engine::ProjectedShadow> shadowPrj;
    float xFactorMul = 1;
    bool scaledByY = false;
    float shadowOnLowerTreshold = 0;
    bool useRotation = false;
    engine::Vec3 zRotateMask;

  protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
