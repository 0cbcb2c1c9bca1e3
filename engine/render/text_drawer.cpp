/*
 * Builds one tinted quad for a text in the object's plane. Collect refreshes the memoised inputs
 * through inputsStamp, fetches the picture for them from memo_, and scales that picture from
 * raster pixels to world units before placing its corners.
 */
#include "engine/render/text_drawer.hpp"

#include "engine/core/json.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

TextDrawer::Inputs::Reading TextDrawer::inputs() const {
    Inputs::Reading r;
    static_cast<Fields&>(r) = {color, lineHeight, fontSize, bold, align, pivot, TextRaster::generation()};
    r.text = &text;
    return r;
}

uint64_t TextDrawer::inputsStamp() const {
    return inputsMemo_.Stamp(inputs(), [this] { return transform().localToWorldMatrix(); });
}

void TextDrawer::Collect(DrawSink& out) const {
    // The returned stamp is not needed here; the call brings inputsMemo_ up to date before own()
    // and placed() are read.
    inputsStamp();
    const Inputs& in = inputsMemo_.own();
    const TextImage& img = memo_.Get(in.text, {.pixelSize = in.fontSize, .bold = in.bold, .align = in.align});
    if (!img.texture || img.lineHeight <= 0) return;
    // With lineHeight 0.5 and 50 pixels between baselines, k is 0.01, so a 200 x 100 pixel picture
    // covers 2 x 1 world units.
    float k = in.lineHeight / static_cast<float>(img.lineHeight);
    float w = static_cast<float>(img.texture->width()) * k, h = static_cast<float>(img.texture->height()) * k;
    float x0 = -in.pivot.x * w, y0 = -in.pivot.y * h;
    const Mat4& m = inputsMemo_.placed();
    const Color color = in.color;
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
