#include "game/tablet/BookCarrier.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "game/tablet/MenuCardsBook.hpp"

namespace game {

void BookCarrier::OnActivate() {
    SetX(startX);
    if (engine::GameObject* b = book.get()) b->transform().SetRotation(engine::Quat::Identity());
    PlaceBook();
}

// The book's place under the carrier (the carrier neither turns nor scales), so that it is let go in
// the corner. Its own activation puts it back at cashedPos, whichever of the two comes first.
void BookCarrier::PlaceBook() {
    engine::GameObject* b = book.get();
    auto* kept = b ? b->GetComponent<MenuCardsBook>() : nullptr;
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* parent = transform().parent();
    if (bookReach <= 0 || !kept || !cam || !parent) return;
    const engine::Vec3 rest =
        parent->TransformPoint({restX, transform().localPosition().y, transform().localPosition().z});
    const float z = rest.z + kept->cashedPos.z;
    engine::Ray ray = cam->ScreenPointToRay({static_cast<float>(engine::Screen::width()), 0, 0});
    if (std::abs(ray.direction.z) < 1e-6f) return;
    const float d = (z - ray.origin.z) / ray.direction.z;
    if (d <= 0) return;
    const engine::Vec3 corner = ray.GetPoint(d);
    const float in = bookReach + cornerInset;
    kept->cashedPos = {corner.x - in - rest.x, corner.y + in - rest.y, kept->cashedPos.z};
    if (b->transform().parent() == &transform()) b->transform().SetLocalPosition(kept->cashedPos);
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
