/*
 * Turns engine lookups for touches, colliders and interface elements into plain answers: a flag,
 * or the object found, with null for a miss.
 */
#include "game/input/TouchQueries.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace game {

bool TouchQueries::TouchesAccepted() {
    if (!engine::UiEventDispatcher::current()) return true;
    // This test must precede GetTouch(0), which needs a touch to exist. Under a dispatcher, a
    // frame without touches therefore answers false.
    if (engine::Input::touchCount() == 0) return false;
    return !engine::UiEventDispatcher::IsPointerOverUi(engine::Input::GetTouch(0).fingerId);
}

engine::GameObject* TouchQueries::Collider2DAt(engine::Vec2 world) {
    engine::Collider2D* c = engine::Physics::OverlapPoint(world);
    return c ? &c->gameObject() : nullptr;
}

engine::GameObject* TouchQueries::RaycastFirst(const engine::Ray& ray) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit)) return nullptr;
    return hit.gameObject();
}

engine::GameObject* TouchQueries::InterfaceElementAt(engine::Vec2 screen) {
    engine::UiGraphic* g = engine::UiEventDispatcher::ElementAt(screen);
    return g ? &g->gameObject() : nullptr;
}

}  // namespace game
