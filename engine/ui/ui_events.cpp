/*
 * Routes touches to buttons. Each frame the current dispatcher walks the touches: a new one is
 * hit-tested against the graphics, and the button at or above the hit graphic is pressed and
 * remembered under its finger id. When that finger ends or is cancelled, the remembered button is
 * released. The hit tests are static and need a current world, not a dispatcher.
 */
#include "engine/ui/ui_events.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace engine {

UiEventDispatcher* UiEventDispatcher::current() {
    if (!World::hasCurrent()) return nullptr;
    UiEventDispatcher* found = nullptr;
    World::Get().ForEachFound<UiEventDispatcher>([&](UiEventDispatcher* d) {
        if (d->isActiveAndEnabled()) found = d;
        return found == nullptr;
    });
    return found;
}

void UiEventDispatcher::SetInputEnabled(bool on) {
    if (!World::hasCurrent()) return;
    // Dispatchers on inactive objects are included, so they too carry the new setting when their
    // object wakes.
    for (UiEventDispatcher* d : World::Get().FindAll<UiEventDispatcher>(true)) d->SetEnabled(on);
}

UiGraphic* UiEventDispatcher::ElementAt(Vec2 screen) {
    if (!World::hasCurrent()) return nullptr;
    // Drawing order: canvas order, then object-tree order; the last one hit is on top.
    const World& w = World::Get();
    UiGraphic* top = nullptr;
    int topOrder = 0;
    w.ForEachFound<UiGraphic>([&](UiGraphic* g) {
        if (!g->isActiveAndEnabled() || !g->raycastTarget || !g->screenRect().Contains(screen)) return;
        int order = g->overlayOrder();
        // On equal canvas order the later object in the tree wins; the <= lets a second graphic on
        // the same object, whose tree order is equal, replace the first.
        if (!top || order > topOrder ||
            (order == topOrder && w.TreeOrder(&top->gameObject()) <= w.TreeOrder(&g->gameObject()))) {
            top = g;
            topOrder = order;
        }
    });
    return top;
}

bool UiEventDispatcher::IsPointerOverUi(int fingerId) {
    if (fingerId < 0) return ElementAt(Input::pointerPosition().xy()) != nullptr;
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return ElementAt(t.position) != nullptr;
    return false;
}

namespace {
UiButton* ButtonAt(Vec2 p) {
    UiGraphic* g = UiEventDispatcher::ElementAt(p);
    if (!g) return nullptr;
    UiButton* b = g->gameObject().GetComponentInParent<UiButton>();
    // A disabled button found here gives nullptr; the search does not go on to another button
    // further up.
    return b && b->isActiveAndEnabled() ? b : nullptr;
}
}  // namespace

void UiEventDispatcher::OnFrame() {
    if (current() != this) return;
    // A handler may switch this dispatcher off or destroy it; stop as soon as it does.
    Ref<UiEventDispatcher> self(this);
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) {
        if (!self || !isActiveAndEnabled()) return;
        if (t.phase == TouchPhase::Began) {
            UiButton* b = ButtonAt(t.position);
            if (b && b->interactable()) {
                // Recorded before Press runs handlers: if one switches the dispatcher off,
                // OnDeactivate finds the button here and cancels its press.
                pressed_[t.fingerId] = b;
                b->Press();
            }
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            auto it = pressed_.find(t.fingerId);
            if (it == pressed_.end()) continue;
            Ref<UiButton> b = it->second;
            // Erased before Release, because a handler may lead to OnDeactivate, which clears this
            // map.
            pressed_.erase(it);
            if (!b) continue;
            // A cancelled touch never clicks, and an ended one clicks when the topmost graphic
            // there still leads to the same button.
            bool over = t.phase == TouchPhase::Ended && ButtonAt(t.position) == b.get();
            b->Release(over);
        }
    }
}

void UiEventDispatcher::OnDeactivate() {
    // Presses in progress are dropped without callbacks: no button reacts while switched off.
    for (auto& [id, b] : pressed_)
        if (UiButton* btn = b.get()) btn->CancelPress();
    pressed_.clear();
}

}  // namespace engine
