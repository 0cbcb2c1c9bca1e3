#include "game/scenery/WindLeaf.hpp"

#include <cmath>

#include "engine/render/drawer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

void WindLeaf::OnCreate() {
    // Its own copy, so neighbouring tufts sharing a material bend each in their own time.
    if (auto* drawer = gameObject().GetComponent<engine::Drawer>()) {
        drawer->materialInstance();
        _mat = drawer->material;
    }
}

void WindLeaf::OnFrame() {
    time += static_cast<float>(engine::Time::deltaTime());
    bendScale = bendMultiplier * std::fabs(std::sin(time * power)) + 0.5f;
    if (_mat) _mat->SetFloat(kBendScale, bendScale);
}

}  // namespace game
