// The crawling worm: a head and body parts along its spot's path with an inch-worm motion (the speed
// pulses, the middle bulges while it slows), a rest at each end, then back the other way. A tap
// speeds it up; on its first crawl it may leave a textured trail.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/line_drawer.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/game_object.hpp"
#include "game/input/AdditionalAction.hpp"

namespace game {

class WormCurveInfo;

class Worm : public AdditionalAction {
    ENGINE_COMPONENT(Worm)
  public:
    static constexpr const char* kWormLayer = "WormLayer";

    // Settings.
    std::string headTemplate;
    std::string bodyTemplate;
    int partsCount = 4;  // the head included

    // Crawling state.
    float time = 0;         // the head's place on the path, in path time
    float squeezeTime = 0;  // phase of the squeeze pulse, radians
    bool isCurveInverted = true;
    engine::Ref<WormCurveInfo> wormCurveInfo;
    engine::Quat qToTmp;

    float speed = 0.05f;         // path time per second
    float dstAlongParts = 0.1f;  // path time between neighbouring parts
    float squeeseSpeed = 10;     // radians per second
    float squeezeUpFactor = 0.05f;
    engine::Vec2 rndStandperiod{5, 15};  // seconds of rest between crawls
    std::vector<engine::Ref<engine::GameObject>> parts;
    engine::Vec3 prev_np;
    float speedUpFactor = 1;
    float maxSpeedUpFactor = 5;
    engine::Vec3 headStartScale;

    // Trail.
    engine::Ref<engine::LineDrawer> trailLine;
    std::string trailHeadTemplate;
    engine::Ref<engine::GameObject> trailHead;
    float scaleFactor = 4;  // texture repeats per unit of trail
    bool useTrail = false;
    std::shared_ptr<engine::Material> lineMaterial;
    float dstTotal = 0;
    bool isFirstTrailBuild = true;
    std::vector<engine::Vec3> pos;

    bool forceStart = true;
    engine::Vec3 prevUp;

    Worm();
    void StartAction() override;
    void EndAction() override;
    void AddPos();
    void SetLineTrail();
    void CancelTrailBuild();
    void SetCustomTime(float progress);
    // How far a part bulges, by its place in the chain: the middle most, the ends not at all.
    static int BulgeRank(int i, int n) { return std::min(i, 2 * (n / 2) - i); }

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void PlaceParts(float a, float duration);
};

}  // namespace game
