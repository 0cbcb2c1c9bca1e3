// The friendly pieces around the vehicles, drawn like them: the curtain's two panels, the sun, a cloud, a
// strip of hills and the badge behind the game's name. All shared and cached: copy before changing.
#pragma once

#include <memory>

#include "engine/art/art.hpp"

namespace content {

enum class CurtainSide { Left, Right };

// One curtain panel, 480 x 540 art units (half of a 16:9 screen), fully opaque so two of them hide the
// screen. The inner edge (right edge of the left panel) carries a gold trim; pivot at the centre.
inline constexpr float kCurtainWidth = 480, kCurtainHeight = 540;
std::shared_ptr<engine::Art> CurtainPieceArt(CurtainSide side);

// A smiling sun with rays, 240 x 240 art units, centred.
std::shared_ptr<engine::Art> SunArt();
// A puffy white cloud, 300 x 160 art units, centred.
std::shared_ptr<engine::Art> CloudArt();
// A strip of green hills with trees and flowers, 1600 x 300 art units, pivot at the middle of its bottom
// edge.
std::shared_ptr<engine::Art> HillsArt();
// A full-screen sky, 2400 x 1080 art units, centred: bands from a deeper blue at the top to a pale one at
// the horizon; with a rainbow standing on the horizon when asked. Wider than 16:9, so that cut to cover
// any screen it loses only sky at the sides or the top.
inline constexpr float kSkyWidth = 2400, kSkyHeight = 1080;
std::shared_ptr<engine::Art> SkyArt(bool rainbow);
// The badge behind the word "Vroom": a bright rounded sign on two wheels, 640 x 320 art units, centred. Its
// plain middle (about 500 x 150 around (320, 180)) is left for the text.
std::shared_ptr<engine::Art> LogoArt();

}  // namespace content
