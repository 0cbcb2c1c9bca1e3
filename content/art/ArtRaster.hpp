// Drawing vector art into textures lives in the engine (engine/art/art_raster.hpp); content keeps its
// names for it.
#pragma once

#include "engine/art/art_raster.hpp"

namespace content {

using engine::DrawArtInto;
using engine::PixelRect;
using engine::RasterOptions;
using engine::RenderArtToTexture;
using engine::RenderArtToTextureLazily;

}  // namespace content
