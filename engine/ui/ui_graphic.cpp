#include "engine/ui/ui_graphic.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

int UiGraphic::overlayOrder() const {
    const Canvas* c = gameObject().GetComponentInParent<Canvas>();
    return c ? c->sortingOrder : 0;
}

UiBox UiGraphic::screenRect() const {
    UiRect* r = rect();
    return r ? r->screenRect() : UiBox{};
}

}  // namespace engine
