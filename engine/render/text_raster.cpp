#include "engine/render/text_raster.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

struct FontKey {
    int size;
    bool bold;
    auto operator<=>(const FontKey&) const = default;
};

struct State {
    bool initTried = false, initOk = false, warned = false;
    std::map<FontKey, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, bool, int, int>, TextImage> images;
    ~State() { Close(); }
    void Close() {
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        fonts.clear();
        images.clear();
        if (initOk) TTF_Quit();
        initOk = initTried = false;
    }
};

State& S() {
    static State s;
    return s;
}

std::string FontPath(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    namespace fs = std::filesystem;
    std::error_code ec;
    if (Engine::HasCurrent() && !Engine::Get().config().dataDir.empty()) {
        fs::path p = fs::path(Engine::Get().config().dataDir) / file;
        if (fs::exists(p, ec)) return p.string();
    }
    // The system copy of the same font, for runs without an assembled data folder.
    fs::path sys = fs::path("/usr/share/fonts/truetype/dejavu") / file;
    return fs::exists(sys, ec) ? sys.string() : std::string();
}

TTF_Font* GetFont(int size, bool bold) {
    State& s = S();
    if (!s.initTried) {
        s.initTried = true;
        s.initOk = TTF_Init() == 0;
        if (!s.initOk) Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
    }
    if (!s.initOk) return nullptr;
    size = std::clamp(size, 4, 512);
    FontKey key{size, bold};
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    std::string path = FontPath(bold);
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!f) {
        if (!s.warned)
            Log::Warning("text: no font found (DejaVuSans.ttf in the data folder); texts are not drawn");
        s.warned = true;
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    s.fonts[key] = f;
    return f;
}

}  // namespace

int TextRaster::LineHeight(const TextStyle& style) {
    TTF_Font* f = GetFont(style.pixelSize, style.bold);
    return f ? TTF_FontLineSkip(f) : style.pixelSize;
}

TextImage TextRaster::Render(const std::string& utf8, const TextStyle& style) {
    TextImage out;
    TTF_Font* f = GetFont(style.pixelSize, style.bold);
    if (!f) return out;
    out.lineHeight = TTF_FontLineSkip(f);
    if (utf8.empty()) return out;
    State& s = S();
    auto key = std::make_tuple(utf8, std::clamp(style.pixelSize, 4, 512), style.bold,
                               std::max(0, style.wrapWidth), static_cast<int>(style.align));
    if (auto it = s.images.find(key); it != s.images.end()) return it->second;
    // A bounded cache: texts that change every frame (counters) must not grow it without end.
    if (s.images.size() > 512) s.images.clear();

    TTF_SetFontWrappedAlign(f, style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Color white{255, 255, 255, 255};
    // The wrapped form also breaks at '\n'; width 0 means "only there".
    SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), white,
                                                       static_cast<Uint32>(std::max(0, style.wrapWidth)));
    if (!surf) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surf);
    if (!rgba) return out;
    auto tex = Texture::Create(rgba->w, rgba->h, Color::Clear());
    tex->name = "text";
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, tex->pixels().begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out.texture = tex;
    s.images[key] = out;
    return out;
}

namespace {
uint64_t g_textGeneration = 1;
}

void TextRaster::Reset() {
    S().Close();
    ++g_textGeneration;
}

uint64_t TextRaster::generation() {
    return g_textGeneration;
}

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
