/*
 * Keeps animation keys sorted by time and turns a time into a value by cubic Hermite interpolation
 * between the two keys around it. The constructors and factories go through SetKeys, which sorts,
 * and AddKey inserts at the sorted place, so Evaluate can rely on that order for its binary
 * search.
 */
#include "engine/anim/curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time have no slope; 0 avoids the division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve{{0, value, 0, 0}};
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stable, so keys given twice at one time keep their order and the later one wins on the right.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    // NaN is caught here because it compares false with everything: it would pass both end checks
    // and make upper_bound return end().
    if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The segment [k0, k1] with k0.time <= t < k1.time.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    float m0 = k0.outTangent, m1 = k1.inTangent;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per second while s runs from 0 to 1, so dt scales them. With keys (0, 0) and
    // (2, 10), flat tangents and t = 1, s is 0.5, h01 is 0.5 and the result is 5.
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

}  // namespace engine
