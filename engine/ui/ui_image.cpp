/*
 * Turns an image's settings and screen rectangle into one draw batch. The settings are gathered
 * into a comparable value, and a memo stamps that value together with the rectangle; Collect then
 * draws from what the memo holds. Art takes precedence over a sprite, and with neither the
 * rectangle is filled with plain colour.
 */
#include "engine/ui/ui_image.hpp"

#include <algorithm>

namespace engine {

namespace {

// Scales by the tighter side and centres the result: a 50 by 50 picture in a 200 by 100 box gets k
// = min(4, 2) = 2, so it covers x 50 to 150. A picture without size leaves the box as it is.
UiBox Fit(UiBox b, float w, float h) {
    if (w <= 0 || h <= 0) return b;
    float k = std::min(b.width() / w, b.height() / h);
    Vec2 c = b.center();
    return {c.x - w * k * 0.5f, c.y - h * k * 0.5f, c.x + w * k * 0.5f, c.y + h * k * 0.5f};
}

}  // namespace

UiImage::Inputs::Reading UiImage::inputs() const {
    return {{drawColor(), ArtInputs::Of(art.get()), preserveAspect, fillMethod, fillOrigin, fillAmount,
             fillClockwise},
            !art ? sprite.get() : nullptr};
}

uint64_t UiImage::inputsStamp() const {
    return memo_.Stamp(inputs(), [this] { return screenRect(); });
}

void UiImage::Collect(DrawSink& out) const {
    // Called for its effect on the memo, which Draw reads next.
    inputsStamp();
    Draw(memo_.own(), memo_.placed(), image_, out);
}

void UiImage::Draw(const Inputs& in, const UiBox& rect, ArtImage& image, DrawSink& out) {
    UiBox r = rect;
    if (r.width() <= 0 || r.height() <= 0) return;
    if (in.fillMethod == FillMethod::Radial360 && in.fillAmount <= 0) return;
    const Color c = in.color;
    const Art* art = in.art.art;
    if (art && art->drawsNothing()) return;
    DrawBatch& b = out.emplace_back();
    b.materialUv = false;
    if (art) {
        Vec2 lo, sz;
        art->Box(lo, sz);
        if (in.preserveAspect) r = Fit(r, sz.x, sz.y);
        const Vec3 corners[4] = {{r.x0, r.y0, 0}, {r.x1, r.y0, 0}, {r.x1, r.y1, 0}, {r.x0, r.y1, 0}};
        ArtImage::MakeBatch(b, *art, image, corners, c);
    } else {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (in.sprite.texture) {
            const Sprite& s = in.sprite;
            float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
            // Sprite rows count from the top but v grows upward, hence the flip: y 10 and h 20 in
            // a texture 100 high give v0 = 0.7 and v1 = 0.9.
            u0 = s.x / tw, u1 = (s.x + s.w) / tw, v0 = 1 - (s.y + s.h) / th, v1 = 1 - s.y / th;
            b.texture = s.texture;
            if (in.preserveAspect) r = Fit(r, s.w, s.h);
        } else {
            b.texture = Texture::White();
        }
        b.vertices.assign({{{r.x0, r.y0, 0}, c, {u0, v0}},
                           {{r.x1, r.y0, 0}, c, {u1, v0}},
                           {{r.x1, r.y1, 0}, c, {u1, v1}},
                           {{r.x0, r.y1, 0}, c, {u0, v1}}});
        b.indices.assign({0, 1, 2, 0, 2, 3});
    }
    if (in.fillMethod == FillMethod::Radial360 && in.fillAmount < 1) {
        // Indexed by FillOrigin, so the angles must stay in its order: Bottom, Right, Top, Left.
        static const float kStart[] = {-90, 0, 90, 180};
        b.radial = {true, r.center(), kStart[static_cast<int>(in.fillOrigin)], Clamp01(in.fillAmount),
                    in.fillClockwise};
    }
}

}  // namespace engine
