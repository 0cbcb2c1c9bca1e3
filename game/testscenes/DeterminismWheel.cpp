/*
 * Sums the angle as a double from frame time and narrows it to float only when writing the local
 * rotation.
 */
#include "game/testscenes/DeterminismWheel.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

void DeterminismWheel::OnFrame() {
    angle_ += 90 * engine::Time::deltaTime();
    transform().SetLocalEulerAngles({0, 0, static_cast<float>(angle_)});
}

}  // namespace game
