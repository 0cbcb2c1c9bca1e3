// The hide-and-seek content: every vehicle's row names one of the scenes and every scene has vehicles of
// its own; the plates' and backdrops' pictures tessellate into finite triangles near their boxes (a
// lost vertex would draw nothing, or a spike across the screen).
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "content/art/HideArt.hpp"
#include "content/hideseek/HideSeekScenes.hpp"
#include "content/tables/Vehicles.hpp"
#include "engine/core/log.hpp"

namespace {

TEST(HideSeekContent, EveryVehicleBelongsToAHideAndSeekSceneAndEverySceneHasVehicles) {
    std::map<std::string, int> vehiclesIn;
    for (const std::string& s : content::HideSeekScenes()) vehiclesIn[s] = 0;
    EXPECT_GE(vehiclesIn.size(), 5u);
    int anywhere = 0;
    for (const content::VehicleRow& v : content::kVehicles) {
        SCOPED_TRACE(v.name);
        ASSERT_TRUE(vehiclesIn.count(v.scene)) << v.scene;
        ++vehiclesIn[v.scene];
        anywhere += v.anywhere;
    }
    for (auto& [scene, n] : vehiclesIn) EXPECT_GE(n, 1) << scene;
    EXPECT_GE(anywhere, 1) << "some vehicle hides in every scene";
}

TEST(HideSeekContent, EveryPictureTessellatesIntoFiniteTrianglesNearItsBox) {
    engine::Log::SetQuiet(true);
    using Fn = std::shared_ptr<engine::Art> (*)();
    const std::pair<const char*, Fn> pictures[] = {
        {"Bush", content::BushArt},           {"Haystack", content::HaystackArt},
        {"Crate", content::CrateArt},         {"SandPile", content::SandPileArt},
        {"Parcel", content::ParcelArt},       {"Hedge", content::HedgeArt},
        {"Kiosk", content::KioskArt},         {"Container", content::ContainerArt},
        {"BigCloud", content::BigCloudArt},   {"Pumpkin", content::PumpkinArt},
        {"Daisies", content::DaisiesArt},     {"Cone", content::ConeArt},
        {"Bricks", content::BricksArt},       {"Mailbox", content::MailboxArt},
        {"FlowerTub", content::FlowerTubArt}, {"Barrel", content::BarrelArt},
        {"Buoy", content::BuoyArt},           {"LittleCloud", content::LittleCloudArt},
        {"Barn", content::BarnArt},           {"Fence", content::FenceArt},
        {"Crane", content::CraneArt},         {"Houses", content::HousesArt},
        {"Road", content::RoadArt},           {"Lighthouse", content::LighthouseArt},
        {"Island", content::IslandArt},
    };
    for (auto& [name, make] : pictures) {
        SCOPED_TRACE(name);
        std::shared_ptr<engine::Art> art = make();
        engine::Vec2 lo, size;
        art->Box(lo, size);
        const auto& mesh = *art->mesh();
        ASSERT_TRUE(mesh.Valid());
        EXPECT_FALSE(mesh.triangles().empty());
        // Relative to the pivot at the middle of the bottom edge; outlines may reach a little over.
        const float slack = 16;
        for (const auto& v : mesh.vertices()) {
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
            EXPECT_GE(v.x, -size.x / 2 - slack);
            EXPECT_LE(v.x, size.x / 2 + slack);
            EXPECT_GE(v.y, -slack);
            EXPECT_LE(v.y, size.y + slack);
        }
    }
    engine::Log::SetQuiet(false);
}

}  // namespace
