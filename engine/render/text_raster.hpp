// Text pictures: UTF-8 text rasterised with a font of the data folder (DejaVu Sans, regular and bold, by
// default) into white-on-clear textures that drawers tint. Lines are laid out here, with the style's line
// spacing; results are cached by text and style.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"

namespace engine {

enum class TextAlign { Left, Center, Right };

// What laying out text needs of a font, in pixels at a pixel size.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual float Width(std::string_view line, int pixelSize) const = 0;
    virtual float Height(int pixelSize) const = 0;    // one line, top to bottom
    virtual float LineSkip(int pixelSize) const = 0;  // baseline to baseline
};

struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    // A font of the data folder by file name without ".ttf" ("DejaVuSans"; bold adds "-Bold" when that
    // file exists); "" is the default font. A font that cannot be found draws in the default (one warning).
    std::string font{};
    float lineSpacing = 1;  // a multiple of the font's own line skip
    bool operator==(const TextStyle&) const = default;
};

struct TextImage {
    std::shared_ptr<Texture> texture;  // none for an empty text or when no font could be opened
    int lineHeight = 0;                // pixels between baselines (line spacing applied)
};

class TextRaster {
  public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    // The text's lines (broken at '\n' only), aligned within the widest.
    static TextImage Render(const std::string& utf8, const TextStyle& style);
    // Lines already broken (the interface's fitting): each drawn as it is, aligned within the widest.
    static TextImage RenderLines(const std::vector<std::string>& lines, const TextStyle& style);
    // Pixels between baselines at this style, without rasterising anything.
    static int LineHeight(const TextStyle& style);
    // Widths and heights in a font (as TextStyle::font names it), at any pixel size.
    static std::unique_ptr<TextMeasure> Measure(const std::string& font, bool bold);
    // Whether the default font's file can be found (in the data folder or among the system's fonts):
    // without it no text is drawn, so the runner refuses to start.
    static bool hasDefaultFont();
    // Forgets cached pictures and open fonts (tests, or when the data folder changes).
    static void Reset();
    // Forgets the cached pictures only (low memory); pictures in use stay with their users. Returns how
    // many went.
    static size_t DropPictures();
    static uint64_t generation();  // changes with every Reset
};

// One drawer's last text picture: asking again for the same text and style costs a comparison.
class TextMemo {
  public:
    const TextImage& Get(const std::string& utf8, const TextStyle& style);

  private:
    std::string text_;
    TextStyle style_;
    TextImage image_;
    uint64_t generation_ = 0;
};

}  // namespace engine
