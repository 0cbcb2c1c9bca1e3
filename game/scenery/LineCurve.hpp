// A worm's path: straight steps between its points, each point stamped with the time the worm needs
// to reach it at `speed`. `time` is the whole path's duration once set up.
#pragma once

#include <vector>

#include "game/scenery/BezierCurve.hpp"

namespace game {

struct PosInfo {
    float time = 0;
    engine::Vec3 pos;  // local-space point
};

class LineCurve : public BezierCurve {
    ENGINE_COMPONENT(LineCurve)
  public:
    float speed = 0.01f;  // path units per time unit
    float time = 0;
    std::vector<PosInfo> pointSort;
    bool isStarted = false;

    // The world point at path time t: the first point before the start, the last one after the end.
    engine::Vec3 GetPoint(float t) const override;
    // Stamps the points with their times (once; later calls do nothing).
    void ForceStart();

  protected:
    void OnCreate() override { ForceStart(); }
};

}  // namespace game
