// Card pictures: each vehicle on a rounded card with its own pastel sky over green grass, as art and as a
// texture drawn in software (the card tablet shows them; the jigsaw cuts them into pieces).
#pragma once

#include <memory>

#include "engine/art/art.hpp"
#include "engine/render/texture.hpp"

namespace content {

// The card's box in art units (square, pivot at the centre).
inline constexpr float kCardSize = 500;

// The card of vehicle index: shared and cached. Outside 0..15: the placeholder with a warning.
std::shared_ptr<engine::Art> CardArt(int index);
// The sky colour of a vehicle's card (distinct per vehicle).
engine::Color CardSkyColor(int index);
// The card drawn into a size x size texture (transparent outside the rounded corners), the first time it is
// shown or its pixels are read. Cached per index and size: the same texture is returned again, so do not
// draw into it. Sizes outside 1..4096: 256, with a warning.
std::shared_ptr<engine::Texture> CardTexture(int index, int size = 512);

}  // namespace content
