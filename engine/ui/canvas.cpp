#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/placement.hpp"
#include "engine/platform/screen.hpp"

namespace engine {

namespace {

float ScaleOf(float w, float h, Vec2 reference, float match, bool fitInside) {
    if (reference.x <= 0 || reference.y <= 0 || w <= 0 || h <= 0) return 1;
    if (fitInside) return std::min(w / reference.x, h / reference.y);
    float lw = std::log2(w / reference.x), lh = std::log2(h / reference.y);
    return std::exp2(Lerp(lw, lh, Clamp01(match)));
}

}  // namespace

float Canvas::scaleFactor() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Kept& k = kept_;
    if (k.w != w || k.h != h || !(k.reference == referenceResolution_) || k.match != matchWidthOrHeight_ ||
        k.fitInside != fitInside_)
        k = {w,
             h,
             referenceResolution_,
             matchWidthOrHeight_,
             fitInside_,
             ScaleOf(w, h, referenceResolution_, matchWidthOrHeight_, fitInside_)};
    return k.scale;
}

void Canvas::SetReferenceResolution(Vec2 r) {
    if (r == referenceResolution_) return;
    referenceResolution_ = r;
    PlacementChanged();
}

void Canvas::SetMatchWidthOrHeight(float m) {
    if (m == matchWidthOrHeight_) return;
    matchWidthOrHeight_ = m;
    PlacementChanged();
}

void Canvas::SetFitInside(bool on) {
    if (on == fitInside_) return;
    fitInside_ = on;
    PlacementChanged();
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

}  // namespace engine
