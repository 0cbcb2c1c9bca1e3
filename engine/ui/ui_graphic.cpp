/*
 * Answers where a graphic lies on screen and in which canvas order it draws, from the nearest
 * canvas and the rectangle on its own object.
 */
#include "engine/ui/ui_graphic.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

int UiGraphic::overlayOrder() const {
    const Canvas* c = gameObject().GetComponentInParent<Canvas>();
    return c ? c->sortingOrder : 0;
}

UiRect* UiGraphic::rect() const {
    // A missing UiRect is remembered as well, as null, until the structure changes.
    if (rectAt_ != World::structureChanges()) {
        rect_ = gameObject().GetComponent<UiRect>();
        rectAt_ = World::structureChanges();
    }
    return rect_;
}

UiBox UiGraphic::screenRect() const {
    UiRect* r = rect();
    return r ? r->screenRect() : UiBox{};
}

}  // namespace engine
