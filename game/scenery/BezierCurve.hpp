// A curve through control points laid out in the scene (local to its object). The base curve is a
// Bézier over all its points for t in 0..1; paths derive from it and read the points their own way.
#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class BezierCurve : public engine::Component {
    ENGINE_COMPONENT(BezierCurve)
  public:
    std::vector<engine::Vec3> points;  // in the object's local space

    // World point of the curve at t (de Casteljau; the object's position without points).
    virtual engine::Vec3 GetPoint(float t) const {
        if (points.empty()) return transform().position();
        std::vector<engine::Vec3> p = points;
        for (size_t n = p.size(); n > 1; --n)
            for (size_t i = 0; i + 1 < n; ++i) p[i] = engine::Vec3::Lerp(p[i], p[i + 1], t);
        return transform().TransformPoint(p[0]);
    }
};

}  // namespace game
