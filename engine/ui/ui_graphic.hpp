// Interface graphics: drawers of an anchored rectangle (UiRect on the same object) under a canvas.
// They draw in screen space above the world, in canvas order and then object-tree order, and with
// raycastTarget they count as "an interface element" for touches and the pointer-over test.
#pragma once

#include "engine/render/drawer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

class Canvas;

class UiGraphic : public Drawer {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    // A button's state tint (pressed, not interactable), multiplied into color.
    Color stateTint = Color::White();

    bool isOverlay() const override { return true; }
    int overlayOrder() const override;
    UiRect* rect() const;
    // Its rectangle on screen (pixels from the lower-left); empty without a UiRect.
    UiBox screenRect() const;
    Color drawColor() const { return color * stateTint; }

  private:
    // Its object's rectangle, looked up again only after the structure changed.
    mutable UiRect* rect_ = nullptr;
    mutable uint64_t rectAt_ = 0;
};

}  // namespace engine
