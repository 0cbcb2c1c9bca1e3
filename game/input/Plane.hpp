// A plane by unit normal and distance, and the ray-plane rule the trackers share.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"

namespace game {

struct Plane {
    engine::Vec3 normal{0, 0, -1};
    float distance = 0;

    Plane() = default;
    Plane(engine::Vec3 n, float d) : normal(n), distance(d) {}
    // From a normal (normalised; shorter than 0.00001 gives zero) and a distance.
    static Plane FromNormal(engine::Vec3 n, float d) {
        return {n.Length() < 0.00001f ? engine::Vec3{} : n.Normalized(), d};
    }

    // The point where the ray meets the plane ahead of its origin; the zero vector when it does not.
    engine::Vec3 Intersect(const engine::Ray& ray) const {
        float v = engine::Vec3::Dot(ray.direction, normal);
        float eps = std::max(1e-6f * std::fabs(v), std::numeric_limits<float>::denorm_min() * 8.0f);
        if (std::fabs(v) < eps || v == 0.0f) return {};
        float t = (-engine::Vec3::Dot(ray.origin, normal) - distance) / v;
        if (t > 0) return ray.GetPoint(t);
        return {};
    }
};

// Wraps value into [start, end).
inline float normalise(float value, float start, float end) {
    float width = end - start;
    return value - width * std::floor((value - start) / width);
}

}  // namespace game
