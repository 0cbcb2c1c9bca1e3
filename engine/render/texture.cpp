/*
 * Makes textures and fills, paints, reads and writes their RGBA bytes. A lazy texture keeps its
 * painter: the first access to its pixels runs Paint, and DropPixels returns it to the unpainted
 * state as long as nobody has called Touch() since. PaintInto runs the same painter with Row()
 * pointed at outside memory. Each texture gets its own serial, while its version counts changes to
 * the pixels.
 */
#include "engine/render/texture.hpp"
#include "engine/core/error_policy.hpp"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_serial{1};
std::atomic<uint64_t> g_destroyed{0};

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps values outside 0 to 1
// from overflowing the byte.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    VROOM_ASSERT(width > 0 && height > 0);
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = std::max(1, width);
    t->height_ = std::max(1, height);
    t->serial_ = g_serial++;
    t->pixels_.resize(static_cast<size_t>(t->width_) * t->height_ * 4);
    const uint8_t c[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < t->pixels_.size(); i += 4) std::copy(c, c + 4, t->pixels_.begin() + i);
    return t;
}

std::shared_ptr<Texture> Texture::CreateLazy(int width, int height, std::function<void(Texture&)> paint,
                                             Color fill) {
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = std::max(1, width);
    t->height_ = std::max(1, height);
    t->serial_ = g_serial++;
    t->fill_ = fill;
    t->paint_ = std::move(paint);
    t->unpainted_ = true;
    // With no painter there is nothing to put off, so the fill is written now; DropPixels will
    // refuse such a texture.
    if (!t->paint_) t->Paint();
    return t;
}

std::shared_ptr<Texture> Texture::CreatePaintable(int width, int height, std::function<void(Texture&)> paint,
                                                  Color fill) {
    auto t = CreateLazy(width, height, std::move(paint), fill);
    t->paintsRows_ = true;
    return t;
}

bool Texture::PaintInto(uint8_t* dst, size_t pitch) {
    if (!paintableInto() || !dst || pitch < static_cast<size_t>(width_) * 4) return false;
    const uint8_t c[4] = {ToByte(fill_.r), ToByte(fill_.g), ToByte(fill_.b), ToByte(fill_.a)};
    for (int y = 0; y < height_; ++y) {
        uint8_t* row = dst + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width_; ++x) std::copy(c, c + 4, row + static_cast<size_t>(x) * 4);
    }
    const uint64_t version = version_;
    // While into_ is set, Row() returns dst memory without calling Ready(), so pixels_ stays empty
    // and unpainted_ stays true. SetPixel and GetPixel follow because they go through Row().
    into_ = dst;
    intoPitch_ = pitch;
    paint_(*this);
    into_ = nullptr;
    intoPitch_ = 0;
    // The painter may call Touch(), yet the picture is the same one, so the version is put back.
    version_ = version;
    return true;
}

void Texture::Paint() const {
    // Cleared before the painter runs: the painter reaches the pixels through Ready(), which would
    // otherwise call Paint again without end.
    unpainted_ = false;
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    const uint8_t c[4] = {ToByte(fill_.r), ToByte(fill_.g), ToByte(fill_.b), ToByte(fill_.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(c, c + 4, pixels_.begin() + i);
    // Painting comes before any look at the pixels, so it is no change of them (painters may Touch()).
    const uint64_t version = version_;
    if (paint_) paint_(const_cast<Texture&>(*this));
    version_ = version;
    paintedVersion_ = version;
}

bool Texture::DropPixels() {
    if (!paint_ || unpainted_ || version_ != paintedVersion_) return false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
    unpainted_ = true;
    return true;
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height) {
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = std::max(1, width);
    t->height_ = std::max(1, height);
    t->target_ = true;
    t->serial_ = g_serial++;
    return t;
}

Texture::~Texture() {
    ++g_destroyed;
}

uint64_t Texture::destroyedCount() {
    return g_destroyed;
}

const std::shared_ptr<Texture>& Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        auto t = Create(1, 1);
        t->name = "white";
        return t;
    }();
    return white;
}

void Texture::SetPixel(int x, int y, Color c) {
    // A render target's pixels are the renderer's; a pixel outside is a caller's slip.
    VROOM_ASSERT(!target_ && x >= 0 && y >= 0 && x < width_ && y < height_);
    if (target_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (target_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Row() is not const, and reading a lazy texture here may run its painter.
    const uint8_t* p = const_cast<Texture*>(this)->Row(y) + static_cast<size_t>(x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> t, Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // The size is read before the move below empties t. Without a texture the sprite is 1 x 1.
    s->w = static_cast<float>(t ? t->width() : 1);
    s->h = static_cast<float>(t ? t->height() : 1);
    s->texture = std::move(t);
    s->pivot = pivot;
    // Zero or less becomes 100, since worldSize() divides by it.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

}  // namespace engine
