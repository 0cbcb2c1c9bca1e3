// Interface texts: UTF-8 text placed in the rectangle by alignment, at a size in canvas units (rasterised
// at the screen's own resolution, so it stays sharp). Every text fits its rectangle by one rule
// (text_fit.hpp): the largest size from fontSize down to minFontSize at which its lines, broken only
// between words (when wrap) and at its own line breaks, fit; below the floor it is drawn shrunk into the
// rectangle rather than cut or run over.
#pragma once

#include <string>

#include "engine/render/drawer_inputs.hpp"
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

    void Collect(DrawSink& out) const override;
    uint64_t inputsStamp() const override;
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
    mutable uint64_t layoutSerial_ = 0;  // counts the layouts made
    // The last picture and what it was made from.
    struct Memo {
        TextImage image;
        uint64_t layout = 0, generation = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
    };
    mutable Memo memo_;
    // What the quad follows from: the layout (by its serial), the alignment, the fonts (by generation)
    // and the colour, and where the rectangle is.
    struct Inputs {
        bool shown = false;
        uint64_t layout = 0, generation = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        Color color;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;
    InputsMemo<Inputs, UiBox> inputsMemo_;
    TextStyle Style(const TextFit& fit) const;
};

}  // namespace engine
