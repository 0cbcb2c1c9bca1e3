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
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    // Each moves the placement epoch (PlacementEpoch), which every kept place follows.
    void SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
    void SetAnchors(Vec2 min, Vec2 max) { Set(anchorMin_, min), Set(anchorMax_, max); }
    void SetPivot(Vec2 v) { Set(pivot_, v); }
    void SetAnchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
    void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }

    // Fills the parent (anchors 0..1, no size delta, centred).
    void Stretch();
    // The element's own size in canvas units (before scaling).
    Vec2 rectSize() const;
    // Pixels from the lower-left of the screen.
    UiBox screenRect() const;
    Canvas* canvas() const;
    float canvasScale() const;

    void DescribeForDump(Json& object) const override;

  private:
    friend struct UiRectKept;
    void Set(Vec2& field, Vec2 v);

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    // The place worked out last, kept while the placement epoch stands still: each element's place is
    // worked out once, not again up the hierarchy at every question of every frame.
    mutable UiBox keptBox_;
    mutable float keptScale_ = 1;
    mutable Vec2 keptOffset_;
    mutable uint64_t keptAt_ = 0;  // the epoch these were kept at
    // What the tree gives this rectangle: its own canvas, and its parent with the parent's rectangle.
    // Looked up again only after the structure changed (World::structureChanges).
    struct Links {
        const Canvas* canvas = nullptr;
        const GameObject* parent = nullptr;
        const UiRect* parentRect = nullptr;
        uint64_t at = 0;
    };
    mutable Links links_;
    const Links& links() const;
};

}  // namespace engine
