/*
 * Rasterises UTF-8 text through SDL_ttf into white pictures whose alpha is the glyph coverage, and
 * measures text with the same fonts. Open fonts and finished pictures live in one shared State,
 * made on first use and used without a lock, so calls must not overlap between threads. GetFont
 * starts the library and falls back to the default font; Render splits a text and hands the lines
 * to RenderLines, which draws and caches. Reset closes everything and moves the generation on,
 * which makes every TextMemo render afresh at its next Get.
 */
#include "engine/render/text_raster.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/folders.hpp"

namespace engine {

namespace {

struct FontKey {
    std::string name;
    int size;
    bool bold;
    // By hand: libc++ 14 (the C++ library of NDK r25 and of the web build) has no <=> for std::string.
    bool operator<(const FontKey& o) const {
        return std::tie(name, size, bold) < std::tie(o.name, o.size, o.bold);
    }
};

using ImageKey = std::tuple<std::string, std::string, int, bool, int, float>;

struct State {
    bool initTried = false, initOk = false, warnedNoFont = false;
    std::set<std::string> warnedFonts;
    std::map<FontKey, TTF_Font*> fonts;
    std::map<ImageKey, TextImage> images;
    ~State() { Close(); }
    // Fonts have to be closed while the library still runs, so TTF_Quit comes last. Clearing
    // initTried lets the next StartFonts try again. warnedNoFont stays set, so that warning is not
    // repeated after a Reset.
    void Close() {
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        fonts.clear();
        images.clear();
        warnedFonts.clear();
        if (initOk) TTF_Quit();
        initOk = initTried = false;
    }
};

State& S() {
    static State s;
    return s;
}

// A font name is a file name without its extension; nothing that could leave the font folders.
bool IsPlainFontName(const std::string& name) {
    // Dots and slashes are refused, so a name like "../x" is never made into a path.
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

// For a bold name both places are asked for the "-Bold" file before either is asked for the
// regular one, which stands in when no bold file exists. The result is empty when nothing is
// found.
std::string FontPath(const std::string& name, bool bold) {
    // The data folder is asked through the platform's file reading (on Android it is among the assets),
    // then the system's copy of the same fonts, for runs without an assembled data folder.
    for (const std::string& file : {bold ? name + "-Bold.ttf" : name + ".ttf", name + ".ttf"}) {
        if (!Files::dataPath().empty())
            if (std::string p = Files::DataFile(file); Files::Exists(p)) return p;
        if (std::string sys = Folders::SystemFontFile(file); !sys.empty()) return sys;
    }
    return {};
}

bool StartFonts() {
    State& s = S();
    // A failed start is remembered too, so the error is logged once and not for each text, until
    // Close allows another try.
    if (!s.initTried) {
        s.initTried = true;
        s.initOk = TTF_Init() == 0;
        if (!s.initOk) Log::Error(std::string("cannot start the font library: ") + TTF_GetError());
    }
    return s.initOk;
}

// The State owns the returned font, so callers must not close it, and the pointer dies with Close.
// Only successes are kept: a missing font is looked for again at each call.
TTF_Font* OpenFont(const std::string& name, int size, bool bold) {
    State& s = S();
    FontKey key{name, size, bold};
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    std::string path = IsPlainFontName(name) ? FontPath(name, bold) : std::string();
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        s.fonts[key] = f;
    }
    return f;
}

// The font a style asks for, else the default one; nullptr (one warning) when there is no font at all.
TTF_Font* GetFont(const std::string& font, int size, bool bold) {
    if (!StartFonts()) return nullptr;
    // RenderLines clamps the size in its cache key to the same range, so sizes 2 and 4 share both
    // font and picture.
    size = std::clamp(size, 4, 512);
    State& s = S();
    if (!font.empty() && font != TextRaster::kDefaultFont) {
        if (TTF_Font* f = OpenFont(font, size, bold)) return f;
        // insert reports true only for a name not yet in the set, which gives one warning for each
        // missing font.
        if (s.warnedFonts.insert(font).second)
            Log::Warning("no font '" + font + "' in the data folder; the default font is used");
    }
    if (TTF_Font* f = OpenFont(TextRaster::kDefaultFont, size, bold)) return f;
    if (!s.warnedNoFont)
        Log::Warning("no font found (DejaVuSans.ttf in the data folder); texts are not drawn");
    s.warnedNoFont = true;
    return nullptr;
}

class FontMeasure : public TextMeasure {
  public:
    FontMeasure(std::string font, bool bold) : font_(std::move(font)), bold_(bold) {}
    float Width(std::string_view line, int pixelSize) const override {
        TTF_Font* f = GetFont(font_, pixelSize, bold_);
        int w = 0, h = 0;
        // TTF_SizeUTF8 needs a terminated string, which a string_view does not promise, hence the
        // copy.
        if (!f || line.empty() || TTF_SizeUTF8(f, std::string(line).c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }
    float Height(int pixelSize) const override {
        TTF_Font* f = GetFont(font_, pixelSize, bold_);
        // Without a font the pixel size stands in, so a layout still gets usable heights.
        return static_cast<float>(f ? TTF_FontHeight(f) : pixelSize);
    }
    float LineSkip(int pixelSize) const override {
        TTF_Font* f = GetFont(font_, pixelSize, bold_);
        return static_cast<float>(f ? TTF_FontLineSkip(f) : pixelSize);
    }

  private:
    std::string font_;
    bool bold_;
};

// A font skip of 38 at spacing 1.5 gives 57. Negative spacing counts as 0 and the result is at
// least 1, so a caller may divide by it.
int SpacedSkip(TTF_Font* f, float lineSpacing) {
    return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f) * std::max(0.0f, lineSpacing))));
}

}  // namespace

int TextRaster::LineHeight(const TextStyle& style) {
    TTF_Font* f = GetFont(style.font, style.pixelSize, style.bold);
    return f ? SpacedSkip(f, style.lineSpacing) : style.pixelSize;
}

std::unique_ptr<TextMeasure> TextRaster::Measure(const std::string& font, bool bold) {
    return std::make_unique<FontMeasure>(font, bold);
}

TextImage TextRaster::Render(const std::string& utf8, const TextStyle& style) {
    std::vector<std::string> lines;
    // The test is <= so that a final newline yields a last empty line: "a\n" gives "a" and "". An
    // empty text would give one empty line as well, which is why the list is cleared below.
    for (size_t start = 0; start <= utf8.size();) {
        size_t end = std::min(utf8.find('\n', start), utf8.size());
        lines.push_back(utf8.substr(start, end - start));
        start = end + 1;
    }
    if (utf8.empty()) lines.clear();
    return RenderLines(lines, style);
}

TextImage TextRaster::RenderLines(const std::vector<std::string>& lines, const TextStyle& style) {
    TextImage out;
    TTF_Font* f = GetFont(style.font, style.pixelSize, style.bold);
    if (!f) return out;
    const int skip = SpacedSkip(f, style.lineSpacing);
    out.lineHeight = skip;
    bool anyText = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    // Blank lines alone yield no texture, but the line height is already set for the caller.
    if (!anyText) return out;
    State& s = S();
    std::string joined;
    for (const std::string& l : lines) joined += l + '\n';
    ImageKey key{joined,
                 style.font,
                 std::clamp(style.pixelSize, 4, 512),
                 style.bold,
                 static_cast<int>(style.align),
                 style.lineSpacing};
    // The copy shares its texture with the cache and with everyone else who asked for this text,
    // so its pixels must not be changed by a user.
    if (auto it = s.images.find(key); it != s.images.end()) return it->second;
    // A bounded cache: texts that change every frame (counters) must not grow it without end.
    if (s.images.size() > 512) s.images.clear();

    // Each line on its own, then stacked skip pixels apart; where close lines overlap, the stronger
    // coverage wins, so no glyph is cut by its neighbour.
    SDL_Color white{255, 255, 255, 255};
    // An empty line, or one that fails to render, keeps a null entry, so the index still gives the
    // line's place in the stack.
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* surf = line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), white);
        // RGBA32 means the bytes lie in R, G, B, A order on every platform, so the copy below can
        // read alpha at byte 3.
        SDL_Surface* rgba = surf ? SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (surf) SDL_FreeSurface(surf);
        if (rgba) width = std::max(width, rgba->w);
        rendered.push_back(rgba);
    }
    // The last line needs the full font height, the others only the skip: three lines with height
    // 38 and skip 20 take 38 + 2 * 20 = 78 rows.
    const int height = TTF_FontHeight(f) + skip * static_cast<int>(lines.size() - 1);
    if (width <= 0 || height <= 0) {
        for (SDL_Surface* r : rendered)
            if (r) SDL_FreeSurface(r);
        return out;
    }
    auto tex = Texture::Create(width, height, Color::Clear());
    tex->name = "text";
    std::vector<uint8_t>& px = tex->pixels();
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* r = rendered[i];
        if (!r) continue;
        const int x0 = style.align == TextAlign::Left    ? 0
                       : style.align == TextAlign::Right ? width - r->w
                                                         : (width - r->w) / 2;
        const int y0 = static_cast<int>(i) * skip;
        SDL_LockSurface(r);
        for (int y = 0; y < r->h && y0 + y < height; ++y) {
            // A surface's rows may be padded, so they are stepped by pitch and not by width * 4.
            const uint8_t* row = static_cast<const uint8_t*>(r->pixels) + static_cast<size_t>(y) * r->pitch;
            for (int x = 0; x < r->w && x0 + x < width; ++x) {
                uint8_t* d = &px[(static_cast<size_t>(y0 + y) * width + static_cast<size_t>(x0 + x)) * 4];
                const uint8_t a = row[x * 4 + 3];
                if (a <= d[3]) continue;
                d[0] = d[1] = d[2] = 255;
                d[3] = a;
            }
        }
        SDL_UnlockSurface(r);
        SDL_FreeSurface(r);
    }
    out.texture = tex;
    s.images[key] = out;
    return out;
}

namespace {
// Starts at 1 while a TextMemo starts at 0, so a memo's first Get renders even for an empty text
// in the default style.
uint64_t g_textGeneration = 1;
}

bool TextRaster::hasDefaultFont() {
    return !FontPath(kDefaultFont, false).empty();
}

void TextRaster::Reset() {
    S().Close();
    ++g_textGeneration;
}

// The generation stays as it is, so a TextMemo goes on returning the picture it holds.
size_t TextRaster::DropPictures() {
    const size_t n = S().images.size();
    S().images.clear();
    return n;
}

uint64_t TextRaster::generation() {
    return g_textGeneration;
}

// The reference points into the memo and its content changes with the next Get that renders. The
// whole text is compared last, after the cheaper checks.
const TextImage& TextMemo::Get(const std::string& utf8, const TextStyle& style) {
    if (generation_ != g_textGeneration || !(style_ == style) || text_ != utf8) {
        image_ = TextRaster::Render(utf8, style);
        text_ = utf8;
        style_ = style;
        generation_ = g_textGeneration;
    }
    return image_;
}

}  // namespace engine
