#include "game/tablet/BookCarrier.hpp"

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/time/time.hpp"

namespace game {

void BookCarrier::OnActivate() {
    SetX(startX);
    if (engine::GameObject* b = book.get()) b->transform().SetRotation(engine::Quat::Identity());
}

void BookCarrier::OnFrame() {
    float x = transform().localPosition().x;
    SetX(x + (restX - x) * std::min(1.0f, rate * engine::FrameSixtieths(engine::Time::deltaTime())));
}

void BookCarrier::SetX(float x) {
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({x, p.y, p.z});
}

}  // namespace game
