/*
 * Links a shadow of one shared shape to each vehicle found on the first frame.
 */
#include "game/hideseek/ShadowsUnderVehicles.hpp"

#include "engine/scene/world.hpp"
#include "game/vehicles/Animal.hpp"

namespace game {

void ShadowsUnderVehicles::OnFirstFrame() {
    for (Animal* a : engine::FindAll<Animal>()) LinkShadow(a->gameObject(), shape);
}

}  // namespace game
