// Fitting a text into its box, the one rule every interface text follows: the largest pixel size from the
// text's own down to its floor at which the text, broken into lines only between words (and at its own
// line breaks), fits the box in width and height. A word is never broken. When even the floor does not
// fit (a word wider than the box, too many lines), the text is laid out at the floor and drawn shrunk
// into the box, so nothing leaves it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/text_raster.hpp"

namespace engine {

struct TextFitRequest {
    Vec2 box;               // pixels
    int pixelSize = 32;     // the size to use when the text fits
    int minPixelSize = 12;  // the floor
    float lineSpacing = 1;  // a multiple of the font's own line skip
    bool wrap = true;       // false: lines break only at '\n'
};

struct TextFit {
    int pixelSize = 0;
    std::vector<std::string> lines;
    Vec2 size;        // the block of lines at pixelSize
    float scale = 1;  // below 1 only when the floor does not fit: the block is drawn this much smaller
    bool fits = true;
};

// The lines of text at one size: a break at every '\n', and, where maxWidth > 0, before a word that would
// make its line wider than maxWidth. Words are separated by spaces; a word wider than maxWidth stands
// alone on its line.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, int pixelSize,
                                    const TextMeasure& measure);
// The block of lines at one size: the widest line by the first line's height plus a line skip for each
// further line.
Vec2 BlockSize(const std::vector<std::string>& lines, int pixelSize, float lineSpacing,
               const TextMeasure& measure);

TextFit FitText(std::string_view text, const TextFitRequest& request, const TextMeasure& measure);

}  // namespace engine
