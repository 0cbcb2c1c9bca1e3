// The living scenery's pictures, drawn like the vehicles: worms, bubbles, a leafy tree crown, grass, a
// little boat, a wooden board, a pinwheel. All cached per look: copy before changing.
#pragma once

#include <memory>

#include "engine/art/art.hpp"
#include "engine/render/texture.hpp"

namespace content {

// A worm's two looks; each worm template uses one.
enum class WormLook { Green, Pink };

// The worm's head facing +x (eye, smile, feelers), 120 x 120 art units, centred.
std::shared_ptr<engine::Art> WormHeadArt(WormLook look);
// One round body segment, 100 x 100 art units, centred.
std::shared_ptr<engine::Art> WormBodyArt(WormLook look);
// A soap bubble: see-through blue with a white glint, 100 x 100 art units, centred.
std::shared_ptr<engine::Art> BubbleArt();
// A tree's trunk, 60 x 220 art units, pivot at the middle of its bottom edge.
std::shared_ptr<engine::Art> TrunkArt();
// A round crown of leaves with a few apples, 320 x 260 art units, pivot at the middle of its bottom edge
// (where it sits on the trunk, so it sways about that point).
std::shared_ptr<engine::Art> CrownArt();
// A tuft of grass blades, 200 x 160 art units, pivot at the middle of its bottom edge.
std::shared_ptr<engine::Art> GrassTuftArt();
// A smiling boat facing +x, 300 x 220 art units, pivot at the middle of its hull's waterline.
std::shared_ptr<engine::Art> BoatArt();
// A wooden board with a painted flower, 240 x 300 art units, pivot at the middle of its bottom edge.
std::shared_ptr<engine::Art> BoardArt();
// A grassy shore with reeds sloping from the meadow (left) into a pond (right), hiding where they meet,
// 300 x 420 art units, pivot at its lower-left corner.
std::shared_ptr<engine::Art> BankArt();
// A stick for the pinwheel, 30 x 300 art units, pivot at the middle of its bottom edge.
std::shared_ptr<engine::Art> StickArt();

// Textures drawn on meshes: the water's tiling ripples (repeats sideways), the grass tuft and the
// pinwheel's round face, all made once.
std::shared_ptr<engine::Texture> WaterTexture();
std::shared_ptr<engine::Texture> GrassTexture();
std::shared_ptr<engine::Texture> PinwheelTexture();

}  // namespace content
