// Pictures of the find-the-same table: the back every card shows face down, and the table top.
#pragma once

#include <memory>

#include "engine/art/art.hpp"
#include "engine/render/texture.hpp"

namespace content {

// A bright orange card back with a white star and dots, the same box as a vehicle card.
std::shared_ptr<engine::Art> CardBackArt();
// The card back drawn into a size x size texture (cached per size).
std::shared_ptr<engine::Texture> CardBackTexture(int size);
// A rounded green table top, w x h art units, its pivot at the centre.
std::shared_ptr<engine::Art> TableTopArt(float w, float h);

}  // namespace content
