// Text pictures: UTF-8 text rasterised with the bundled font (DejaVu Sans, regular and bold, from the
// data folder) into white-on-clear textures that drawers tint. Results are cached by text and style.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/texture.hpp"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0: no wrapping (lines break only at '\n')
    TextAlign align = TextAlign::Center;
    bool operator==(const TextStyle&) const = default;
};

struct TextImage {
    std::shared_ptr<Texture> texture;  // none for an empty text or when no font could be opened
    int lineHeight = 0;                // pixels between baselines
};

class TextRaster {
  public:
    static TextImage Render(const std::string& utf8, const TextStyle& style);
    // Pixels between baselines at this style, without rasterising anything.
    static int LineHeight(const TextStyle& style);
    // Forgets cached pictures and open fonts (tests, or when the data folder changes).
    static void Reset();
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
