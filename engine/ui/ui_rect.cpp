#include "engine/ui/ui_rect.hpp"

#include "engine/platform/screen.hpp"
#include "engine/scene/game_object.hpp"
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

Frame FrameOf(const GameObject& go, const UiRect* rect);

Frame ChildFrame(const UiRect& r, const Frame& parent) {
    const UiBox& pb = parent.box;
    Vec2 pmin{pb.x0 + r.anchorMin.x * pb.width(), pb.y0 + r.anchorMin.y * pb.height()};
    Vec2 pmax{pb.x0 + r.anchorMax.x * pb.width(), pb.y0 + r.anchorMax.y * pb.height()};
    Vec2 size = pmax - pmin + r.sizeDelta;
    // The transform's local position moves the element too (canvas units), so components that slide
    // objects by their local position work on interface elements as on world objects.
    Vec2 pivotPt = pmin + Vec2{(pmax.x - pmin.x) * r.pivot.x, (pmax.y - pmin.y) * r.pivot.y} +
                   r.anchoredPosition + r.transform().localPosition().xy();
    Frame f;
    f.box = {pivotPt.x - size.x * r.pivot.x, pivotPt.y - size.y * r.pivot.y, 0, 0};
    f.box.x1 = f.box.x0 + size.x;
    f.box.y1 = f.box.y0 + size.y;
    // Own scale about the pivot (uniform: the x scale), then the parent's map.
    float s = r.transform().localScale().x;
    f.scale = parent.scale * s;
    f.offset = parent.Map(pivotPt - pivotPt * s);
    return f;
}

uint64_t g_freezes = 0;  // freezes begun so far
uint64_t g_frozen = 0;   // the freeze in force, 0 when none
int g_freezeDepth = 0;

Frame Unfrozen(const GameObject& go, const UiRect* rect);

}  // namespace

// Reads and writes the kept frame of a rectangle (a friend of UiRect).
struct UiRectFrozen {
    // rect: go's own rectangle, or none.
    static Frame Of(const GameObject& go, const UiRect* r) {
        if (!g_frozen || !r) return Unfrozen(go, r);
        if (r->frozenAt_ != g_frozen) {
            Frame f = Unfrozen(go, r);
            r->frozenBox_ = f.box;
            r->frozenScale_ = f.scale;
            r->frozenOffset_ = f.offset;
            r->frozenAt_ = g_frozen;
            return f;
        }
        Frame f;
        f.box = r->frozenBox_;
        f.scale = r->frozenScale_;
        f.offset = r->frozenOffset_;
        return f;
    }
};

namespace {

Frame FrameOf(const GameObject& go, const UiRect* rect) {
    return UiRectFrozen::Of(go, rect);
}

Frame Unfrozen(const GameObject& go, const UiRect* rect) {
    Transform* parent = go.transform().parent();
    Frame pf;
    const Canvas* cv = go.GetComponent<Canvas>();
    if (cv) {
        float s = cv->scaleFactor();
        Vec2 sz = cv->size();
        pf.box = {0, 0, sz.x, sz.y};
        pf.scale = s;
        return pf;
    }
    if (parent) {
        const GameObject& up = parent->gameObject();
        pf = FrameOf(up, up.GetComponent<UiRect>());
    } else {
        pf.box = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }
    return rect ? ChildFrame(*rect, pf) : pf;
}

}  // namespace

UiRect::Freeze::Freeze() {
    if (g_freezeDepth++ == 0) g_frozen = ++g_freezes;
}

UiRect::Freeze::~Freeze() {
    if (--g_freezeDepth == 0) g_frozen = 0;
}

void UiRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Vec2 UiRect::rectSize() const {
    Frame f = FrameOf(gameObject(), this);
    return {f.box.width(), f.box.height()};
}

UiBox UiRect::screenRect() const {
    Frame f = FrameOf(gameObject(), this);
    Vec2 a = f.Map({f.box.x0, f.box.y0}), b = f.Map({f.box.x1, f.box.y1});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Canvas* UiRect::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

float UiRect::canvasScale() const {
    return FrameOf(gameObject(), this).scale;
}

void UiRect::DescribeForDump(Json& object) const {
    UiBox b = screenRect();
    object["rect"] = {b.x0, b.y0, b.x1, b.y1};
    object["screen"] = {b.center().x, b.center().y};
}

}  // namespace engine
