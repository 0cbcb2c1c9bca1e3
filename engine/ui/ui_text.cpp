/*
 * Fits a text to its rectangle, rasterises the fitted lines into a picture and hands that picture
 * on as one textured quad. Layout() comes first in every path: it refits only when something it
 * depends on changed and then advances layoutSerial_, which the picture memo and the inputs stamp
 * compare to notice a new fit. Collect() refreshes the stamp, then the picture if it is out of
 * date, and builds the quad from both.
 */
#include "engine/ui/ui_text.hpp"

#include "engine/core/json.hpp"

#include <cmath>

namespace engine {

namespace {

// The anchors are declared row by row, three to a row: LowerCenter is 7, so 7 % 3 = 1 is the
// centre column and 7 / 3 = 2 the bottom row.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

const TextFit& UiText::Layout() const {
    UiRect* rt = rect();
    UiBox r = rt ? rt->screenRect() : UiBox{};
    float scale = rt ? rt->canvasScale() : 1;
    Vec2 box{r.width(), r.height()};
    int px = std::max(4, static_cast<int>(std::lround(fontSize * scale)));
    // The upper bound is px, itself at least 4, so the clamp's bounds stay in order. At scale 0.1
    // a size of 48 gives 5 pixels, and a floor of 20 gives 2, raised to 4.
    int minPx = std::clamp(static_cast<int>(std::lround(minFontSize * scale)), 4, px);
    Cache& c = cache_;
    if (!c.valid || c.text != text || c.font != font || c.box.x != box.x || c.box.y != box.y ||
        c.pixelSize != px || c.minPixelSize != minPx || c.lineSpacing != lineSpacing || c.bold != bold ||
        c.wrap != wrap) {
        // The values follow the order of Cache's fields; a field added there must be added here
        // and to the comparison above.
        c = {text, font, box, px, minPx, lineSpacing, bold, wrap, true, {}};
        ++layoutSerial_;
        auto measure = TextRaster::Measure(font, bold);
        c.fit = FitText(
            text,
            {.box = box, .pixelSize = px, .minPixelSize = minPx, .lineSpacing = lineSpacing, .wrap = wrap},
            *measure);
    }
    return c.fit;
}

TextStyle UiText::Style(const TextFit& fit) const {
    int col = Column(alignment);
    return {.pixelSize = fit.pixelSize,
            .bold = bold,
            .align = col == 0   ? TextAlign::Left
                     : col == 1 ? TextAlign::Center
                                : TextAlign::Right,
            .font = font,
            .lineSpacing = lineSpacing};
}

UiBox UiText::TextBox() const {
    UiRect* rt = rect();
    if (!rt || text.empty()) return {};
    const TextFit& fit = Layout();
    UiBox r = rt->screenRect();
    float w = fit.size.x * fit.scale, h = fit.size.y * fit.scale;
    int col = Column(alignment), row = Row(alignment);
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    float x = std::round(col == 0 ? r.x0 : col == 1 ? r.center().x - w * 0.5f : r.x1 - w);
    // Screen y grows upwards, so the upper row starts h below the top edge y1.
    float y = std::round(row == 0 ? r.y1 - h : row == 1 ? r.center().y - h * 0.5f : r.y0);
    return {x, y, x + w, y + h};
}

UiText::Inputs UiText::inputs() const {
    if (!rect() || text.empty()) return {};
    // Must run before layoutSerial_ is read, or the stamp would carry the serial of the previous
    // fit.
    Layout();
    return {true, layoutSerial_, TextRaster::generation(), alignment, drawColor()};
}

uint64_t UiText::inputsStamp() const {
    return inputsMemo_.Stamp(inputs(), [this] { return screenRect(); });
}

void UiText::Collect(DrawSink& out) const {
    // Called for its effect: it brings inputsMemo_ up to date, which own() is read from below.
    inputsStamp();
    if (!inputsMemo_.own().shown) return;
    const TextFit& fit = Layout();
    // The picture is made again only when the layout, the alignment or the fonts changed.
    if (memo_.layout != layoutSerial_ || memo_.alignment != alignment ||
        memo_.generation != TextRaster::generation()) {
        memo_.image = TextRaster::RenderLines(fit.lines, Style(fit));
        memo_.layout = layoutSerial_;
        memo_.alignment = alignment;
        memo_.generation = TextRaster::generation();
    }
    const TextImage& img = memo_.image;
    if (!img.texture) return;
    // The picture is the block of lines; its own size (whole pixels) decides the quad.
    UiBox b = TextBox();
    float w = static_cast<float>(img.texture->width()) * fit.scale;
    float h = static_cast<float>(img.texture->height()) * fit.scale;
    float x = std::round(b.center().x - w * 0.5f), y = std::round(b.center().y - h * 0.5f);
    Color c = inputsMemo_.own().color;
    DrawBatch& batch = out.emplace_back();
    batch.texture = img.texture;
    batch.materialUv = false;
    batch.vertices.assign({{{x, y, 0}, c, {0, 0}},
                           {{x + w, y, 0}, c, {1, 0}},
                           {{x + w, y + h, 0}, c, {1, 1}},
                           {{x, y + h, 0}, c, {0, 1}}});
    batch.indices.assign({0, 1, 2, 0, 2, 3});
}

void UiText::DescribeForDump(Json& object) const {
    object["text"] = text;
    if (!rect() || text.empty()) return;
    const TextFit& fit = Layout();
    object["lines"] = fit.lines;
    UiBox b = TextBox();
    object["textRect"] = {b.x0, b.y0, b.x1, b.y1};
}

}  // namespace engine
