/*
 * Breaks a text into lines, measures the block and searches for the pixel size at which it fits a
 * box. FitText drives the other two functions: each size it tries is broken afresh by BreakLines
 * and then measured by BlockSize, since the line breaks depend on the size. Nothing is kept
 * between calls.
 */
#include "engine/ui/text_fit.hpp"

#include <algorithm>

namespace engine {

std::vector<std::string> BreakLines(std::string_view text, float maxWidth, int pixelSize,
                                    const TextMeasure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= gives the piece after the last '\n' a line even when it is empty: "a\n" yields "a"
    // and "", and an empty text yields one empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        start = end + 1;
        // Without a width limit the spaces stay as written; the wrapping below drops leading and
        // trailing ones and joins words with a single space.
        if (maxWidth <= 0) {
            lines.emplace_back(paragraph);
            continue;
        }
        std::string line;
        size_t at = 0;
        bool any = false;
        while (at < paragraph.size()) {
            if (paragraph[at] == ' ') {
                ++at;
                continue;
            }
            size_t wordEnd = paragraph.find(' ', at);
            if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
            std::string_view word = paragraph.substr(at, wordEnd - at);
            at = wordEnd;
            if (!any) {
                line = word;
                any = true;
                continue;
            }
            std::string longer = line + " " + std::string(word);
            if (measure.Width(longer, pixelSize) <= maxWidth) {
                line = std::move(longer);
            } else {
                lines.push_back(std::move(line));
                line = word;
            }
        }
        // Also reached when the paragraph has no word, so a blank line keeps its place in the
        // block.
        lines.push_back(std::move(line));
    }
    return lines;
}

Vec2 BlockSize(const std::vector<std::string>& lines, int pixelSize, float lineSpacing,
               const TextMeasure& measure) {
    if (lines.empty()) return {0, 0};
    float w = 0;
    for (const std::string& line : lines) w = std::max(w, measure.Width(line, pixelSize));
    float h = measure.Height(pixelSize) +
              static_cast<float>(lines.size() - 1) * measure.LineSkip(pixelSize) * lineSpacing;
    return {w, h};
}

TextFit FitText(std::string_view text, const TextFitRequest& request, const TextMeasure& measure) {
    const int top = std::max(1, request.pixelSize);
    const int floor = std::clamp(request.minPixelSize, 1, top);
    auto layout = [&](int size) {
        TextFit f;
        f.pixelSize = size;
        f.lines = BreakLines(text, request.wrap ? request.box.x : 0, size, measure);
        f.size = BlockSize(f.lines, size, request.lineSpacing, measure);
        // Half a pixel of slack: measured widths are whole pixels, boxes are not.
        f.fits = f.size.x <= request.box.x + 0.5f && f.size.y <= request.box.y + 0.5f;
        return f;
    };
    if (text.empty()) return {.pixelSize = top, .lines = {}, .size = {0, 0}, .scale = 1, .fits = true};
    TextFit best = layout(top);
    if (best.fits) return best;
    TextFit low = layout(floor);
    if (!low.fits) {
        // The tighter direction decides: a 200 x 50 block in a 100 x 40 box gives 0.5 and 0.8, so
        // the scale is 0.5.
        float sx = low.size.x > 0 ? request.box.x / low.size.x : 1;
        float sy = low.size.y > 0 ? request.box.y / low.size.y : 1;
        low.scale = std::clamp(std::min(sx, sy), 0.0f, 1.0f);
        return low;
    }
    // The floor fits and the top does not: the largest size in between that fits.
    int lo = floor, hi = top;
    // Binary search, which relies on sizes below a fitting one fitting too. At each step lo fits,
    // hi does not, and low holds the layout for lo. From 12 and 32 the first try is 22, then 27 or
    // 17.
    while (hi - lo > 1) {
        int mid = lo + (hi - lo) / 2;
        TextFit f = layout(mid);
        if (f.fits) {
            lo = mid;
            low = std::move(f);
        } else {
            hi = mid;
        }
    }
    return low;
}

}  // namespace engine
