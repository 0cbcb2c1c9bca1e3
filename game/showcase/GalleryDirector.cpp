/*
 * Computes each pose afresh from the engine's clock instead of adding to the last one, so uneven
 * frames cause no drift.
 */
#include "game/showcase/GalleryDirector.hpp"

#include <cmath>

#include "engine/time/time.hpp"

namespace game {

void GalleryDirector::OnFrame() {
    float t = static_cast<float>(engine::Time::time());
    // The index shifts the sine by one radian per body, so neighbours bounce out of step; the
    // absolute value keeps them at or above 0.
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i])
            bodies[i]->transform().SetLocalPosition(
                {0, 0.03f * std::fabs(std::sin(t * 6 + static_cast<float>(i))), 0});
    for (auto& m : parts) {
        if (!m.object) continue;
        engine::Transform& tr = m.object->transform();
        switch (m.motion) {
            case PartMotion::Roll:
                tr.SetLocalEulerAngles({0, 0, -t * 220.0f + m.phase});
                break;
            case PartMotion::SpinFlat:
                // A cosine on one axis narrows the part to nothing and mirrors it, which looks
                // like a turn in depth.
                tr.SetLocalScale({std::cos(t * 14 + m.phase), 1, 1});
                break;
            case PartMotion::SpinUpright:
                tr.SetLocalScale({1, std::cos(t * 18 + m.phase), 1});
                break;
            case PartMotion::Swing:
                tr.SetLocalEulerAngles({0, 0, 8 * std::sin(t * 2 + m.phase)});
                break;
            default:
                break;
        }
    }
}

}  // namespace game
