// Software drawing of vector art into textures: the art's tessellated mesh filled triangle by triangle on
// the CPU with supersampling, so pictures are exact and repeatable and need no renderer. Art drawn once
// (ArtImage), card pictures and textures whose pixels are read back (the jigsaw's) are made with it.
#pragma once

#include <memory>
#include <string>

#include "engine/art/art.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// How the art's box meets the pixel rectangle: fitted inside (proportions kept, centred) or stretched
// over all of it.
enum class ArtFit { Inside, Stretch };

struct RasterOptions {
    int samples = 3;  // per pixel along each axis (1..8); 3 gives 9 samples
    Color background = Color::Clear();
    ArtFit fit = ArtFit::Inside;
};

// A rectangle of a texture in pixels: (x, y) its top-left corner, w and h its size.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// What drawing art needs of it, taken apart from the art: a picture made from it can be painted again
// later, as it was, whatever became of the art since.
struct ArtSnapshot {
    std::shared_ptr<const Mesh> mesh;
    Vec2 lowerLeft, size, pivot;
    static ArtSnapshot Of(const Art& art);
};

// A new width x height texture showing the art's box. Sizes are clamped to 1..4096 with a warning. Its
// pixels are painted when first read or drawn, and can be let go and painted again (Texture::DropPixels).
std::shared_ptr<Texture> RenderArtToTexture(const Art& art, int width, int height,
                                            const RasterOptions& options = {});
// The same picture, drawn the first time it is shown or read: pictures made at start-up for later cost
// nothing until then.
std::shared_ptr<Texture> RenderArtToTextureLazily(std::shared_ptr<const Art> art, int width, int height,
                                                  const RasterOptions& options = {});

// The art drawn into a width x height picture and written as a PNG file (pictures made by build tools,
// such as the desktop icons). False, with an error line, when the file cannot be written.
bool WriteArtPng(const Art& art, int width, int height, const std::string& path,
                 const RasterOptions& options = {});

// Blends the art over an existing CPU texture, its box placed in the pixel rectangle; then Touch()es it.
// Does nothing for render targets.
void DrawArtInto(Texture& texture, const Art& art, const PixelRect& into, int samples = 3,
                 ArtFit fit = ArtFit::Inside);
void DrawArtInto(Texture& texture, const ArtSnapshot& art, const PixelRect& into, int samples = 3,
                 ArtFit fit = ArtFit::Inside);

}  // namespace engine
