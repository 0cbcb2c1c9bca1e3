#include "engine/ui/ui_image.hpp"

#include <algorithm>

#include "engine/ui/detail/radial_fill.hpp"

namespace engine {

namespace {

UiBox Fit(UiBox b, float w, float h) {
    if (w <= 0 || h <= 0) return b;
    float k = std::min(b.width() / w, b.height() / h);
    Vec2 c = b.center();
    return {c.x - w * k * 0.5f, c.y - h * k * 0.5f, c.x + w * k * 0.5f, c.y + h * k * 0.5f};
}

}  // namespace

void UiImage::Collect(std::vector<DrawBatch>& out) const {
    UiBox r = screenRect();
    if (r.width() <= 0 || r.height() <= 0) return;
    Color c = drawColor();
    DrawBatch b;
    b.materialUv = false;
    if (art) {
        const Mesh& m = *art->mesh();
        Vec2 lo, sz;
        art->Box(lo, sz);
        if (preserveAspect) r = Fit(r, sz.x, sz.y);
        b.vertices.resize(m.vertices.size());
        for (size_t i = 0; i < m.vertices.size(); ++i)
            b.vertices[i] = {
                {r.x0 + m.uv[i].x * r.width(), r.y0 + m.uv[i].y * r.height(), 0}, m.colors[i] * c, m.uv[i]};
        b.indices = m.triangles;
    } else {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (sprite && sprite->texture) {
            const Sprite& s = *sprite;
            float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
            u0 = s.x / tw, u1 = (s.x + s.w) / tw, v0 = 1 - (s.y + s.h) / th, v1 = 1 - s.y / th;
            b.texture = s.texture;
            if (preserveAspect) r = Fit(r, s.w, s.h);
        } else {
            b.texture = Texture::White();
        }
        b.vertices = {{{r.x0, r.y0, 0}, c, {u0, v0}},
                      {{r.x1, r.y0, 0}, c, {u1, v0}},
                      {{r.x1, r.y1, 0}, c, {u1, v1}},
                      {{r.x0, r.y1, 0}, c, {u0, v1}}};
        b.indices = {0, 1, 2, 0, 2, 3};
    }
    if (fillMethod == FillMethod::Radial360) {
        static const float kStart[] = {-90, 0, 90, 180};
        ClipRadial(b.vertices, b.indices, r.center(), kStart[static_cast<int>(fillOrigin)],
                   Clamp01(fillAmount), fillClockwise);
    }
    if (!b.indices.empty()) out.push_back(std::move(b));
}

}  // namespace engine
