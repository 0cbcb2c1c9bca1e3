#include "engine/ui/ui_text.hpp"

#include <cmath>

namespace engine {

void UiText::Collect(DrawSink& out) const {
    UiRect* rt = rect();
    if (!rt || text.empty()) return;
    UiBox r = rt->screenRect();
    float scale = rt->canvasScale();
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    TextStyle style;
    style.pixelSize = std::max(4, static_cast<int>(std::lround(fontSize * scale)));
    style.bold = bold;
    style.align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
    style.wrapWidth = wrap ? std::max(1, static_cast<int>(r.width())) : 0;
    const TextImage& img = memo_.Get(text, style);
    if (!img.texture) return;
    float w = static_cast<float>(img.texture->width()), h = static_cast<float>(img.texture->height());
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    float x = std::round(col == 0 ? r.x0 : col == 1 ? r.center().x - w * 0.5f : r.x1 - w);
    float y = std::round(row == 0 ? r.y1 - h : row == 1 ? r.center().y - h * 0.5f : r.y0);
    Color c = drawColor();
    DrawBatch& b = out.emplace_back();
    b.texture = img.texture;
    b.materialUv = false;
    b.vertices.assign({{{x, y, 0}, c, {0, 0}},
                       {{x + w, y, 0}, c, {1, 0}},
                       {{x + w, y + h, 0}, c, {1, 1}},
                       {{x, y + h, 0}, c, {0, 1}}});
    b.indices.assign({0, 1, 2, 0, 2, 3});
}

}  // namespace engine
