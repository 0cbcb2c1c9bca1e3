/*
 * Swings its object along a sine of the running time, up to 420 units either side of centre, and
 * mirrors it by the sign of the cosine, which is the direction of travel.
 */
#include "game/boot/LoadingDrive.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

void LoadingDrive::OnFrame() {
    float t = static_cast<float>(engine::Time::time());
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({std::sin(t * 1.3f) * 420.0f, p.y, 0});
    float face = std::cos(t * 1.3f) >= 0 ? 1.0f : -1.0f;
    transform().SetLocalScale({face, 1, 1});
}

}  // namespace game
