#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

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
    if (k.w != w || k.h != h || !(k.reference == referenceResolution) || k.match != matchWidthOrHeight ||
        k.fitInside != fitInside)
        k = {w,
             h,
             referenceResolution,
             matchWidthOrHeight,
             fitInside,
             ScaleOf(w, h, referenceResolution, matchWidthOrHeight, fitInside)};
    return k.scale;
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

}  // namespace engine
