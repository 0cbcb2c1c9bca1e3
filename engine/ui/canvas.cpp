/*
 * Computes the canvas scale from the screen size and reference resolution, and from it the canvas
 * size. The scale is kept until the placement epoch moves, which the setters bring about.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/placement.hpp"
#include "engine/platform/screen.hpp"

namespace engine {

namespace {

// A 3840x1080 screen against 1920x1080 has ratios 2 and 1, logs 1 and 0; match 0.5 gives 2^0.5,
// about 1.41, while fitInside gives 1. Non-positive sizes give 1.
float ScaleOf(float w, float h, Vec2 reference, float match, bool fitInside) {
    if (reference.x <= 0 || reference.y <= 0 || w <= 0 || h <= 0) return 1;
    if (fitInside) return std::min(w / reference.x, h / reference.y);
    float lw = std::log2(w / reference.x), lh = std::log2(h / reference.y);
    return std::exp2(Lerp(lw, lh, Clamp01(match)));
}

}  // namespace

float Canvas::scaleFactor() const {
    if (keptAt_ != PlacementEpoch()) {
        keptScale_ = ScaleOf(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                             referenceResolution_, matchWidthOrHeight_, fitInside_);
        keptAt_ = PlacementEpoch();
    }
    return keptScale_;
}

void Canvas::SetReferenceResolution(Vec2 r) {
    // An unchanged value must not move the epoch, or kept placements would be recomputed for
    // nothing.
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
