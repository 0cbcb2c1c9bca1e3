#include "engine/render/text_drawer.hpp"

#include "engine/core/json.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

void TextDrawer::Collect(DrawSink& out) const {
    const TextImage& img = memo_.Get(text, {.pixelSize = fontSize, .bold = bold, .align = align});
    if (!img.texture || img.lineHeight <= 0) return;
    float k = lineHeight / static_cast<float>(img.lineHeight);
    float w = static_cast<float>(img.texture->width()) * k, h = static_cast<float>(img.texture->height()) * k;
    float x0 = -pivot.x * w, y0 = -pivot.y * h;
    Mat4 m = transform().localToWorldMatrix();
    DrawBatch& b = out.emplace_back();
    b.texture = img.texture;
    b.materialUv = false;
    b.vertices.assign({{m.MultiplyPoint({x0, y0, 0}), color, {0, 0}},
                       {m.MultiplyPoint({x0 + w, y0, 0}), color, {1, 0}},
                       {m.MultiplyPoint({x0 + w, y0 + h, 0}), color, {1, 1}},
                       {m.MultiplyPoint({x0, y0 + h, 0}), color, {0, 1}}});
    b.indices.assign({0, 1, 2, 0, 2, 3});
}

void TextDrawer::DescribeForDump(Json& object) const {
    Drawer::DescribeForDump(object);
    object["text"] = text;
}

}  // namespace engine
