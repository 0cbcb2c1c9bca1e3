// The hide-and-seek scenes' pictures: the big things vehicles hide behind (about 680 x 460 art units),
// the small things lying in front of them (about 240 x 210), and the scenes' backdrops. Every piece has
// its pivot at the middle of its bottom edge, so it stands where it is put. All cached: copy before
// changing.
#pragma once

#include <memory>

#include "engine/art/art.hpp"

namespace content {

// Hiding things, 680 x 460.
std::shared_ptr<engine::Art> BushArt();       // a round berry bush with flowers
std::shared_ptr<engine::Art> HaystackArt();   // a golden haystack
std::shared_ptr<engine::Art> CrateArt();      // a wooden crate
std::shared_ptr<engine::Art> SandPileArt();   // a heap of sand with a spade in it
std::shared_ptr<engine::Art> ParcelArt();     // a big cardboard box with tape
std::shared_ptr<engine::Art> HedgeArt();      // a trimmed hedge with flowers
std::shared_ptr<engine::Art> KioskArt();      // a little kiosk with a striped awning
std::shared_ptr<engine::Art> ContainerArt();  // a shipping container
std::shared_ptr<engine::Art> BigCloudArt();   // a puffy cloud with a smile

// Small things in front, 240 x 210.
std::shared_ptr<engine::Art> PumpkinArt();
std::shared_ptr<engine::Art> DaisiesArt();
std::shared_ptr<engine::Art> ConeArt();
std::shared_ptr<engine::Art> BricksArt();
std::shared_ptr<engine::Art> MailboxArt();
std::shared_ptr<engine::Art> FlowerTubArt();
std::shared_ptr<engine::Art> BarrelArt();
std::shared_ptr<engine::Art> BuoyArt();
std::shared_ptr<engine::Art> LittleCloudArt();

// Backdrops.
// A band of ground w x h in one colour with a lighter rim along its top edge.
std::shared_ptr<engine::Art> GroundArt(const char* fill, const char* rim, float w, float h);
std::shared_ptr<engine::Art> BarnArt();        // 520 x 480
std::shared_ptr<engine::Art> FenceArt();       // 800 x 140
std::shared_ptr<engine::Art> CraneArt();       // 700 x 900
std::shared_ptr<engine::Art> HousesArt();      // a row of houses, 2000 x 520
std::shared_ptr<engine::Art> RoadArt();        // a street with dashes, 3000 x 240
std::shared_ptr<engine::Art> LighthouseArt();  // 240 x 700
std::shared_ptr<engine::Art> IslandArt();      // a floating grassy island, 1400 x 360

}  // namespace content
