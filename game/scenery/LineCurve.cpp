/*
 * Turns a list of local points into a timetable and reads positions back from it. ForceStart has
 * to run before GetPoint has a path to follow; until then GetPoint answers with the object's own
 * position.
 */
#include "game/scenery/LineCurve.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

using engine::Vec3;

void LineCurve::ForceStart() {
    if (isStarted) return;
    isStarted = true;
    // Written as a negation so that NaN is caught along with zero and negatives; speed is a
    // divisor below.
    if (!(speed > 0)) {
        engine::Log::Warning(gameObject().Path() + ": LineCurve speed must be above 0; using 0.01");
        speed = 0.01f;
    }
    time = 0;
    pointSort.clear();
    for (size_t k = 0; k < points.size(); ++k) {
        if (k > 0)
            time += Vec3::Distance(transform().TransformPoint(points[k - 1]),
                                   transform().TransformPoint(points[k])) /
                    speed;
        pointSort.push_back({time, points[k]});
    }
}

Vec3 LineCurve::GetPoint(float t) const {
    if (pointSort.empty()) return transform().position();
    PosInfo prev{0, Vec3{}};
    for (const PosInfo& found : pointSort) {
        if (found.time > t) {
            // Reached when t is negative: the first point's time, 0, equals the placeholder's, so
            // it is returned without dividing by zero.
            if (found.time == prev.time) return transform().TransformPoint(found.pos);
            float k = std::clamp((t - prev.time) / (found.time - prev.time), 0.0f, 1.0f);
            return Vec3::Lerp(transform().TransformPoint(prev.pos), transform().TransformPoint(found.pos), k);
        }
        prev = found;
    }
    return transform().TransformPoint(pointSort.back().pos);
}

}  // namespace game
