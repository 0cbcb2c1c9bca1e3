#include "game/scenery/ScaleSetter.hpp"

#include <cmath>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/scene/transform.hpp"

namespace game {

void ScaleSetter::OnCreate() {
    if (useInitScale) fixedScale = transform().localScale();
}

void ScaleSetter::OnAfterFrame() {
    // The local scale that gives fixedScale in the world: what letting go of the parent, scaling and
    // taking hold again would leave, without moving the object out of its place in the tree.
    engine::Vec3 local = fixedScale;
    if (engine::Transform* parent = transform().parent()) {
        engine::Vec3 ps = parent->worldScale();
        auto divide = [](float v, float by) { return std::fabs(by) > 1e-7f ? v / by : v; };
        local = {divide(fixedScale.x, ps.x), divide(fixedScale.y, ps.y), divide(fixedScale.z, ps.z)};
    }
    transform().SetLocalScale(local);
    engine::Vec3 s = transform().worldScale();
    std::ostringstream line;
    line << "gs x=" << s.x << " y=" << s.y << " z=" << s.z;
    engine::Log::Info(line.str());
}

}  // namespace game
