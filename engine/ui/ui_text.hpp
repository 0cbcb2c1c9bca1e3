// Interface texts: UTF-8 text placed in the rectangle by alignment, at a size in canvas units (rasterised
// at the screen's own resolution, so it stays sharp). Every text fits its rectangle by one rule
// (text_fit.hpp): the largest size from fontSize down to minFontSize at which its lines, broken only
// between words (when wrap) and at its own line breaks, fit; below the floor it is drawn shrunk into the
// rectangle rather than cut or run over.
#pragma once

#include <string>

#include "engine/render/text_raster.hpp"
#include "engine/ui/text_fit.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class UiText : public UiGraphic {
    ENGINE_COMPONENT(UiText)
  public:
    static constexpr float kDefaultMinFontSize = 20;

    UiText() { raycastTarget = false; }
    std::string text;
    float fontSize = 48;                      // canvas units per line, when the text fits at it
    float minFontSize = kDefaultMinFontSize;  // the floor of fitting, canvas units
    std::string font;                         // a data-folder font ("" the default: TextStyle::font)
    float lineSpacing = 1;                    // a multiple of the font's line skip
    bool bold = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // break lines between words to fit the width

    // The text laid out in its rectangle as it is drawn now (pixel sizes).
    const TextFit& Layout() const;
    // Where the laid-out text sits on screen (pixels from the lower-left).
    UiBox TextBox() const;

    void Collect(std::vector<DrawBatch>& out) const override;
    // Adds "text", and for a visible text its "lines" and "textRect" (as drawn).
    void DescribeForDump(Json& object) const override;

  private:
    struct Cache {
        std::string text, font;
        Vec2 box;
        int pixelSize = 0, minPixelSize = 0;
        float lineSpacing = 0;
        bool bold = false, wrap = false, valid = false;
        TextFit fit;
    };
    mutable Cache cache_;
    TextStyle Style(const TextFit& fit) const;
};

}  // namespace engine
