/*
 * Moves the piece in a straight line along a direction that StartTo sets once, and detects arrival
 * by comparing positions on the axis with the longer travel.
 */
#include "game/flow/CurtainAnim.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

using engine::Vec3;

void CurtainAnim::OnCreate() {
    isBaseDirectX =
        std::fabs(showLocalPoint.x - hideLocalPoint.x) > std::fabs(showLocalPoint.y - hideLocalPoint.y);
}

void CurtainAnim::StartTo(State s, Vec3 target) {
    state = s;
    Vec3 d = target - transform().localPosition();
    direct = d.Length() < 0.00001f ? Vec3{} : d.Normalized();
}

void CurtainAnim::OnFrame() {
    if (state == State::NONE) return;
    Vec3 target = state == State::SHOW ? showLocalPoint : hideLocalPoint;
    Vec3 pos = transform().localPosition();
    Vec3 d = target - pos;
    bool arrived = Vec3::Dot(d, d) < 1e-10f;
    if (!arrived) {
        Vec3 next = pos + direct * (speed * engine::FrameSixtieths(engine::Time::deltaTime()));
        float t = isBaseDirectX ? target.x : target.y;
        float n = isBaseDirectX ? next.x : next.y;
        float dir = isBaseDirectX ? direct.x : direct.y;
        // Multiplying by dir makes the test work both ways: for target -10 and direction -1, next
        // -9.5 gives 10 > 9.5 and moves on, while -10.5 gives 10 > 10.5 and ends the slide.
        if (t * dir > n * dir) {
            transform().SetLocalPosition(next);
            return;
        }
    }
    // NONE must come before the callback: Curtain looks for moving pieces there and may start this
    // one again.
    state = State::NONE;
    if (onEndActionCallback) onEndActionCallback();
    transform().SetLocalPosition(target);
}

}  // namespace game
