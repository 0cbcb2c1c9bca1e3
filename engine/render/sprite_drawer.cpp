/*
 * Places a sprite's rectangle of its texture on a quad around the pivot. Collect brings memo_ up
 * to date through inputsStamp, then Draw works only from the inputs and matrix held there.
 */
#include "engine/render/sprite_drawer.hpp"

#include "engine/scene/transform.hpp"

namespace engine {

SpriteDrawer::Inputs::Reading SpriteDrawer::inputs() const {
    if (!sprite || !sprite->texture) return {};
    return {{color, flipX, flipY}, sprite.get()};
}

uint64_t SpriteDrawer::inputsStamp() const {
    return memo_.Stamp(inputs(), [this] { return transform().localToWorldMatrix(); });
}

void SpriteDrawer::Collect(DrawSink& out) const {
    inputsStamp();
    Draw(memo_.own(), memo_.placed(), out);
}

void SpriteDrawer::Draw(const Inputs& in, const Mat4& world, DrawSink& out) {
    const Sprite& s = in.sprite;
    if (!s.texture) return;
    const Color color = in.color;
    Vec2 size = s.worldSize();
    // The pivot is a fraction of the size and lands on the object's origin: pivot.x 0.5 with width
    // 2 spans x from −1 to 1.
    float x0 = -s.pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -s.pivot.y * size.y, y1 = y0 + size.y;
    // Mirroring reflects the corners about the pivot and keeps their texture coordinates.
    float fx = in.flipX ? -1.0f : 1.0f, fy = in.flipY ? -1.0f : 1.0f;
    float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    float u0 = s.x / tw, u1 = (s.x + s.w) / tw;
    // The sprite's y counts down from the texture's top while v counts up, hence the flip: in a
    // texture 100 high, y 20 and h 30 give v0 = 0.5 and v1 = 0.8.
    float v0 = 1 - (s.y + s.h) / th, v1 = 1 - s.y / th;
    const Mat4& m = world;
    DrawBatch& b = out.emplace_back();
    b.texture = s.texture;
    b.materialUv = false;
    b.vertices.assign({{m.MultiplyPoint({x0 * fx, y0 * fy, 0}), color, {u0, v0}},
                       {m.MultiplyPoint({x1 * fx, y0 * fy, 0}), color, {u1, v0}},
                       {m.MultiplyPoint({x1 * fx, y1 * fy, 0}), color, {u1, v1}},
                       {m.MultiplyPoint({x0 * fx, y1 * fy, 0}), color, {u0, v1}}});
    b.indices.assign({0, 1, 2, 0, 2, 3});
}

}  // namespace engine
