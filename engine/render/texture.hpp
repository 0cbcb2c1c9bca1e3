// Textures: RGBA pixels kept on the CPU (the renderer uploads them when first drawn or changed), and
// render targets, whose pixels live only on the drawing side. Always held by shared_ptr.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

class Texture {
  public:
    // A width x height texture of RGBA bytes (row 0 is the top row); filled with fill.
    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::White());
    // A width x height texture whose pixels paint fills the first time anyone needs them (reads them,
    // or draws the texture), starting from fill: pictures made ahead of time cost nothing until used.
    // paint is kept, so the pixels can be let go (DropPixels) and painted again when next needed: paint
    // must give the same pixels every time.
    static std::shared_ptr<Texture> CreateLazy(int width, int height, std::function<void(Texture&)> paint,
                                               Color fill = Color::Clear());
    // The same as CreateLazy for a paint that writes and reads the pixels only through Row(), SetPixel()
    // and GetPixel(): such a texture can also be painted straight into memory of the drawing side
    // (PaintInto), so that a picture is never held twice, not even while it is uploaded.
    static std::shared_ptr<Texture> CreatePaintable(int width, int height,
                                                    std::function<void(Texture&)> paint,
                                                    Color fill = Color::Clear());
    // A texture that a camera draws into (its pixels are not kept on the CPU).
    static std::shared_ptr<Texture> CreateTarget(int width, int height);
    // A 1x1 white texture shared by everything drawn without a picture.
    static const std::shared_ptr<Texture>& White();
    ~Texture();
    // Counts textures gone so far: back-ends let go of their copies only when it moved.
    static uint64_t destroyedCount();

    int width() const { return width_; }
    int height() const { return height_; }
    bool isTarget() const { return target_; }
    TextureWrap wrap = TextureWrap::Clamp;
    bool smooth = true;  // linear filtering where the back-end has it
    std::string name;

    // RGBA bytes, 4 per pixel; call Touch() after changing them so the drawing side re-uploads.
    std::vector<uint8_t>& pixels() {
        Ready();
        return pixels_;
    }
    const std::vector<uint8_t>& pixels() const {
        Ready();
        return pixels_;
    }
    bool painted() const { return !unpainted_; }
    // Row y (from the top) of the pixels, 4 bytes a pixel: the texture's own, or, while PaintInto paints
    // it, the memory it paints into.
    uint8_t* Row(int y) {
        if (into_) return into_ + static_cast<size_t>(y) * intoPitch_;
        Ready();
        return pixels_.data() + static_cast<size_t>(y) * width_ * 4;
    }
    // Whether PaintInto can paint it now: made by CreatePaintable and holding no pixels of its own.
    bool paintableInto() const { return paintsRows_ && unpainted_ && paint_; }
    // Paints the picture into dst (height rows of width RGBA pixels, pitch bytes apart) instead of the
    // texture's own pixels, which it still does not hold afterwards. False, painting nothing, when it
    // is not paintableInto().
    bool PaintInto(uint8_t* dst, size_t pitch);
    // Lets go of the CPU pixels of a painted texture that can paint them again as they are (made by
    // CreateLazy and not Touch()ed since): the drawing side keeps its own copy, and whoever reads the
    // pixels later has them painted again. False, keeping them, for any other texture.
    bool DropPixels();
    void SetPixel(int x, int y, Color c);  // y from the top
    Color GetPixel(int x, int y) const;
    void Touch() { ++version_; }

    uint64_t serial() const { return serial_; }
    uint64_t version() const { return version_; }

  private:
    Texture() = default;
    void Ready() const {
        if (unpainted_) Paint();
    }
    void Paint() const;
    int width_ = 0, height_ = 0;
    bool target_ = false;
    mutable std::vector<uint8_t> pixels_;
    std::function<void(Texture&)> paint_;
    mutable bool unpainted_ = false;
    Color fill_;
    mutable uint64_t version_ = 0;
    mutable uint64_t paintedVersion_ = 0;  // version_ when paint_ last filled the pixels
    bool paintsRows_ = false;              // made by CreatePaintable
    uint8_t* into_ = nullptr;              // where PaintInto is painting, while it does
    size_t intoPitch_ = 0;
    uint64_t serial_ = 0;
};

// A picture cut from a texture: rect in texture pixels (y from the top), pivot as a fraction of the
// rect (0,0 = lower-left), and how many texture pixels make one world unit.
struct Sprite {
    std::shared_ptr<Texture> texture;
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // The whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> t, Vec2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100);
    Vec2 worldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
