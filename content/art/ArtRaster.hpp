// Software drawing of vector art into textures: the art's tessellated mesh filled triangle by triangle on the
// CPU with supersampling, so card pictures are exact, repeatable and need no renderer (tests, headless runs
// and textures whose pixels are read back, like the jigsaw's).
#pragma once

#include <memory>

#include "engine/art/art.hpp"
#include "engine/render/texture.hpp"

namespace content {

struct RasterOptions {
    int samples = 3;  // per pixel along each axis (1..8); 3 gives 9 samples
    engine::Color background = engine::Color::Clear();
};

// A new width x height texture showing the art's box fitted inside it (proportions kept, centred). Sizes are
// clamped to 1..4096 with a warning.
std::shared_ptr<engine::Texture> RenderArtToTexture(const engine::Art& art, int width, int height,
                                                    const RasterOptions& options = {});

// A rectangle of a texture in pixels: (x, y) its top-left corner, w and h its size.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// Blends the art over an existing CPU texture, its box fitted into the pixel rectangle; then Touch()es it.
// Does nothing for render targets.
void DrawArtInto(engine::Texture& texture, const engine::Art& art, const PixelRect& into, int samples = 3);

}  // namespace content
