// A worm's spot: its path (the LineCurve on the same object) and how the worm crawls it. After a
// random delay it brings out its worm, once.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.hpp"
#include "game/scenery/LineCurve.hpp"

namespace game {

class WormCurveInfo : public engine::Component {
    ENGINE_COMPONENT(WormCurveInfo)
  public:
    engine::Ref<LineCurve> lineCurve;
    std::string wormTemplate;  // empty: a random one of the game controller's wormTemplates
    float angleShift = 0;      // degrees added to every part's heading
    float squeezeDirection = 1;
    float rndShowUpDelay = 10;  // mean seconds before the worm shows up
    int wormColliderScale = 1;
    bool useTrail = false;
    std::shared_ptr<engine::Material> lineMaterial;

    WormCurveInfo() {
        RegisterMethod("ShowUpTheWorm", [this] { ShowUpTheWorm(); });
    }
    float time() const { return lineCurve ? lineCurve->time : 0; }
    void ShowUpTheWorm();

  protected:
    void OnCreate() override;
};

}  // namespace game
