// Pictures of the menus: big round buttons a toddler recognises without reading, and the small ones
// for grown-ups. Every button face is a disc of 400 x 400 art units, centred.
#pragma once

#include <memory>

#include "engine/art/art.hpp"

namespace content {

std::shared_ptr<engine::Art> CardsButtonArt();     // a fan of vehicle cards
std::shared_ptr<engine::Art> JigsawButtonArt();    // a jigsaw piece with a vehicle on it
std::shared_ptr<engine::Art> FindSameButtonArt();  // two matching cards
std::shared_ptr<engine::Art> OptionsButtonArt();   // a small gear
// Back arrows in three styles (0..2): a plain arrow, a rounded arrow, a house.
std::shared_ptr<engine::Art> BackArrowArt(int style);
// A vehicle on its sky-coloured tile, 400 x 312 art units, centred.
std::shared_ptr<engine::Art> VehicleTileArt(int index);
// The open picture book the vehicle cards fly out of: 640 x 400 art units, centred.
std::shared_ptr<engine::Art> CardBookArt();
// The title painting the main menu opens with: a parade of vehicles on a country road under a rainbow,
// bunting, sun and clouds, 1920 x 1080 art units, centred, no words. Cut to cover any screen, it keeps
// everything that matters inside the middle 1440 x 820 (what a 4:3 and a 21:9 screen both show).
inline constexpr float kSplashWidth = 1920, kSplashHeight = 1080;
std::shared_ptr<engine::Art> SplashArt();

}  // namespace content
