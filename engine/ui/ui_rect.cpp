/*
 * Places interface rectangles on screen. A rectangle's frame is worked out from its parent's,
 * recursively, up to an object with a canvas or to a root, which takes the whole screen. Two
 * caches keep this cheap: each rectangle keeps its frame while the placement epoch stands, and its
 * links to parent and canvas while the object structure stands. Whatever affects a frame must
 * therefore move the epoch, as Set does, or the size, scale and screen queries return old values.
 */
#include "engine/ui/ui_rect.hpp"

#include "engine/core/json.hpp"
#include "engine/core/placement.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

namespace {

// A parent's frame: its unscaled box in its own space, and the map from that space to screen pixels.
struct Frame {
    UiBox box;
    float scale = 1;
    Vec2 offset;
    Vec2 Map(Vec2 p) const { return p * scale + offset; }
};

}  // namespace

// Works out and keeps the frames of rectangles (a friend of UiRect).
struct UiRectKept {
    static Frame ChildFrame(const UiRect& r, const Frame& parent) {
        const UiBox& pb = parent.box;
        Vec2 pmin{pb.x0 + r.anchorMin_.x * pb.width(), pb.y0 + r.anchorMin_.y * pb.height()};
        Vec2 pmax{pb.x0 + r.anchorMax_.x * pb.width(), pb.y0 + r.anchorMax_.y * pb.height()};
        // sizeDelta is added to the span between the anchors: in a parent 100 wide, anchors 0 and
        // 1 with a delta of -20 give a width of 80, and a centred pivot puts the box at 10 to 90.
        Vec2 size = pmax - pmin + r.sizeDelta_;
        // The transform's local position moves the element too (canvas units), so components that
        // slide objects by their local position work on interface elements as on world objects.
        Vec2 pivotPt = pmin + Vec2{(pmax.x - pmin.x) * r.pivot_.x, (pmax.y - pmin.y) * r.pivot_.y} +
                       r.anchoredPosition_ + r.transform().localPosition().xy();
        Frame f;
        f.box = {pivotPt.x - size.x * r.pivot_.x, pivotPt.y - size.y * r.pivot_.y, 0, 0};
        f.box.x1 = f.box.x0 + size.x;
        f.box.y1 = f.box.y0 + size.y;
        // Own scale about the pivot (uniform: the x scale), then the parent's map.
        float s = r.transform().localScale().x;
        f.scale = parent.scale * s;
        // Chosen so the pivot stays put under scaling: with pivot 50, s = 2 and a plain parent
        // map, the offset is -50 and 50 maps to 50 * 2 - 50 = 50.
        f.offset = parent.Map(pivotPt - pivotPt * s);
        return f;
    }

    // rect: go's own rectangle, or none.
    static Frame Of(const GameObject& go, const UiRect* r) {
        if (!r) return WorkOut(go, nullptr);
        // One stale rectangle refreshes its ancestors' kept frames on the way up, so siblings
        // asked for later in the same epoch stop at their parent. Objects without a rectangle have
        // nowhere to keep a frame and are worked out each time.
        if (r->keptAt_ != PlacementEpoch()) {
            Frame f = WorkOut(go, r);
            r->keptBox_ = f.box;
            r->keptScale_ = f.scale;
            r->keptOffset_ = f.offset;
            r->keptAt_ = PlacementEpoch();
            return f;
        }
        Frame f;
        f.box = r->keptBox_;
        f.scale = r->keptScale_;
        f.offset = r->keptOffset_;
        return f;
    }

    static Frame WorkOut(const GameObject& go, const UiRect* rect) {
        const GameObject* parent;
        const UiRect* parentRect;
        const Canvas* cv;
        if (rect) {
            const UiRect::Links& l = rect->links();
            cv = l.canvas, parent = l.parent, parentRect = l.parentRect;
        } else {
            Transform* up = go.transform().parent();
            parent = up ? &up->gameObject() : nullptr;
            parentRect = parent ? parent->GetComponent<UiRect>() : nullptr;
            cv = go.GetComponent<Canvas>();
        }
        Frame pf;
        // A canvas starts a new frame: parents are not consulted, and the anchors and size of a
        // rectangle on the same object are ignored.
        if (cv) {
            float s = cv->scaleFactor();
            Vec2 sz = cv->size();
            pf.box = {0, 0, sz.x, sz.y};
            pf.scale = s;
            return pf;
        }
        if (parent) {
            pf = Of(*parent, parentRect);
        } else {
            pf.box = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        }
        // An object without a rectangle passes its parent's frame on unchanged, so its own local
        // position and scale do not affect the elements below it.
        return rect ? ChildFrame(*rect, pf) : pf;
    }
};

const UiRect::Links& UiRect::links() const {
    // Moving or resizing alone does not repeat these component lookups; a structure change in any
    // world does.
    if (links_.at != World::structureChanges()) {
        const GameObject& go = gameObject();
        Transform* up = go.transform().parent();
        links_.canvas = go.GetComponent<Canvas>();
        links_.parent = up ? &up->gameObject() : nullptr;
        links_.parentRect = links_.parent ? links_.parent->GetComponent<UiRect>() : nullptr;
        links_.at = World::structureChanges();
    }
    return links_;
}

void UiRect::Set(Vec2& field, Vec2 v) {
    // Writing the same value again leaves the epoch alone, which spares every kept frame.
    if (field == v) return;
    field = v;
    PlacementChanged();
}

void UiRect::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    SetAnchoredPosition({0, 0});
    SetSizeDelta({0, 0});
}

Vec2 UiRect::rectSize() const {
    // In the rectangle's own units: neither its own scale nor the canvas scale is applied.
    Frame f = UiRectKept::Of(gameObject(), this);
    return {f.box.width(), f.box.height()};
}

UiBox UiRect::screenRect() const {
    Frame f = UiRectKept::Of(gameObject(), this);
    Vec2 a = f.Map({f.box.x0, f.box.y0}), b = f.Map({f.box.x1, f.box.y1});
    // A negative scale swaps the mapped corners, so they are sorted again to keep x0 <= x1 and y0
    // <= y1.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Canvas* UiRect::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

float UiRect::canvasScale() const {
    // The canvas factor times the local x scales of the rectangles from below the canvas down to
    // this one, itself included.
    return UiRectKept::Of(gameObject(), this).scale;
}

void UiRect::DescribeForDump(Json& object) const {
    UiBox b = screenRect();
    object["rect"] = {b.x0, b.y0, b.x1, b.y1};
    object["screen"] = {b.center().x, b.center().y};
}

}  // namespace engine
