// Pictures of the jigsaw screen: round buttons with an arrow or a play sign (no words), the soap bubble,
// the bubble's droplets and the sparkle of a piece turning over.
#pragma once

#include <memory>

#include "engine/art/art.hpp"

namespace content {

// Big round buttons, 400 x 400 art units, centred: direction -1 points left, +1 right.
std::shared_ptr<engine::Art> JigsawArrowArt(int direction);
std::shared_ptr<engine::Art> JigsawPlayArt();
// A glossy soap bubble, 200 x 200 art units, centred.
std::shared_ptr<engine::Art> JigsawBubbleArt();
// A water droplet of a popped bubble and a little star of sparkle, 100 x 100, centred.
std::shared_ptr<engine::Art> JigsawDropletArt();
std::shared_ptr<engine::Art> JigsawSparkleArt();

}  // namespace content
