// Anchored rectangles: where an interface element sits, relative to its parent's rectangle (or the
// canvas). Anchors are fractions of the parent; the pivot is a fraction of the element; the anchored
// position (plus the transform's local x and y) moves the pivot from the anchors' point; the size delta is
// added to the anchors' span. The object's local scale scales the element (and its children) about its pivot.
#pragma once

#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Canvas;

struct UiBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    Vec2 center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    bool operator==(const UiBox&) const = default;
};

class UiRect : public Component {
    ENGINE_COMPONENT(UiRect)
  public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // Fills the parent (anchors 0..1, no size delta, centred).
    void Stretch();
    // The element's own size in canvas units (before scaling).
    Vec2 rectSize() const;
    // Pixels from the lower-left of the screen.
    UiBox screenRect() const;
    Canvas* canvas() const;
    float canvasScale() const;

    void DescribeForDump(Json& object) const override;

    // While one lives, no rectangle, scale or screen size changes (a frame being built): each element's
    // place is worked out once and kept, instead of again up the hierarchy at every question.
    class Freeze {
      public:
        Freeze();
        ~Freeze();
        Freeze(const Freeze&) = delete;
        Freeze& operator=(const Freeze&) = delete;
    };

  private:
    friend struct UiRectFrozen;
    mutable UiBox frozenBox_;
    mutable float frozenScale_ = 1;
    mutable Vec2 frozenOffset_;
    mutable uint64_t frozenAt_ = 0;  // the freeze these were kept in
};

}  // namespace engine
