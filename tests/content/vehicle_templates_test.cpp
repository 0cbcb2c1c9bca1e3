// The vehicle templates: every "Animals/<Name>" is a rigged character with the settings the game reads, the
// second looks have only the colour variants, and the controller's table names them.
#include <gtest/gtest.h>

#include "content/tables/Vehicles.hpp"
#include "content/vehicles/VehicleRigs.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/rig/skeleton_animation.hpp"
#include "engine/rig/skeleton_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "game/vehicles/Animal.hpp"
#include "tests/content/data_folder.hpp"
#include "tests/support/captured_log.hpp"

namespace content_test {
namespace {

// Registers the templates afresh for each test, against an engine that reads kData. log_ is
// declared before engine_, so it is built first and destroyed last and is in place for the
// engine's whole life; keep that order.
class VehicleTemplates : public ::testing::Test {
  protected:
    VehicleTemplates() : engine_(Config()) {
        // Resources is reached through static calls and outlives the fixture, so it is reset
        // before registering; otherwise what an earlier test registered could satisfy the lookups.
        engine::Resources::Reset(true);
        content::RegisterVehicleTemplates();
    }
    // The body runs before the members are destroyed, so the reset happens while engine_ still
    // exists.
    ~VehicleTemplates() override { engine::Resources::Reset(true); }
    static engine::EngineConfig Config() {
        engine::EngineConfig c;
        c.dataDir = kData.string();
        return c;
    }
    testing_support::CapturedLog log_;
    engine::Engine engine_;
};

TEST_F(VehicleTemplates, EveryVehicleIsARiggedCharacterWithItsSettings) {
    for (int i = 0; i < content::kVehicleCount; ++i) {
        const std::string name = content::VehicleName(i);
        SCOPED_TRACE(name);
        engine::GameObject* proto = engine::Resources::Load("Animals/" + name);
        // ASSERT and not EXPECT where the pointer is used next: it leaves the test at the first
        // missing one, and the trace tells which vehicle it was.
        ASSERT_NE(proto, nullptr);
        auto* animal = proto->GetComponent<game::Animal>();
        ASSERT_NE(animal, nullptr);
        EXPECT_EQ(animal->animalName, name);
        EXPECT_EQ(animal->foldername, name);
        // The expected value is built from the table: a scene called Farm would give Play_Farm.
        EXPECT_EQ(animal->gameRelated, std::string("Play_") + content::kVehicles[i].scene);
        // The same character hides in its scene's folder.
        engine::GameObject* hiding =
            engine::Resources::Load(std::string("Animals/") + content::kVehicles[i].scene + "/" + name);
        ASSERT_NE(hiding, nullptr);
        EXPECT_EQ(hiding->GetComponent<game::Animal>()->gameRelated, animal->gameRelated);
        EXPECT_EQ(animal->soundPrefix, name);
        EXPECT_EQ(animal->soundPath, "Sounds/Names/");
        EXPECT_GT(animal->fixScale, 0.0f);
        EXPECT_TRUE(animal->Size() >= 1 && animal->Size() <= game::Animal::maxAnimalSize) << animal->Size();
        EXPECT_EQ(animal->skins, content::VehicleSkins(i));
        EXPECT_EQ(animal->actionsAnimNames,
                  (std::vector<std::string>{"action", "Action_Jump", "Action_Fart"}));
        auto* rig = proto->GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(rig->data(), nullptr);
        EXPECT_EQ(rig->data()->name, name);
        EXPECT_NE(proto->GetComponent<engine::SkeletonDrawer>(), nullptr);
        EXPECT_NE(proto->GetComponent<engine::BoxCollider2D>(), nullptr);

        const std::string second = content::SecondVehicleTemplatePath(i);
        // Comparing the two booleans checks both ways: a vehicle with a second look must have the
        // template, and one without must not have it registered.
        ASSERT_EQ(engine::Resources::HasTemplate(second), content::HasSecondLook(i));
        if (content::HasSecondLook(i)) {
            auto* other = engine::Resources::Load(second)->GetComponent<game::Animal>();
            ASSERT_NE(other, nullptr);
            EXPECT_EQ(other->animalName, name);
            std::vector<std::string> variants = content::VehicleSkins(i);
            // The second template is expected to list everything but the first skin: with skins a,
            // b, c it must hold b, c in that order.
            variants.erase(variants.begin());
            EXPECT_EQ(other->skins, variants) << "the second look wears only the variants";
        }
    }
    // Checked after the loop, so one such message from the loading of any vehicle fails the test.
    EXPECT_FALSE(log_.Has("building it from the art")) << "the templates read the data folder's rigs";
}

TEST_F(VehicleTemplates, SizeClassesGoFromTheMotorcycleToTheBigOnes) {
    struct Case {
        const char* vehicle;
        // Both ends are allowed, so 3, 3 demands exactly 3 while 4, 5 accepts either.
        int lo, hi;
    } cases[] = {{"Motorcycle", 1, 2}, {"Car", 3, 3},         {"Taxi", 3, 3}, {"Fire_Truck", 4, 5},
                 {"School_Bus", 4, 5}, {"Trash_Truck", 4, 5}, {"Train", 4, 5}};
    for (const Case& c : cases) {
        int size = engine::Resources::Load(std::string("Animals/") + c.vehicle)
                       ->GetComponent<game::Animal>()
                       ->Size();
        EXPECT_TRUE(size >= c.lo && size <= c.hi) << c.vehicle << ": " << size;
    }
}

TEST_F(VehicleTemplates, TheControllersTableNamesBothLooks) {
    auto table = content::VehicleTable();
    ASSERT_EQ(table.size(), static_cast<size_t>(content::kVehicleCount));
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.name);
        int i = content::VehicleIndex(entry.name);
        // A name the lookup does not know shows as a negative index; stop here before it reaches
        // HasSecondLook.
        ASSERT_GE(i, 0);
        EXPECT_NE(entry.vehicleTemplate, nullptr);
        EXPECT_EQ(entry.secondVehicleTemplate != nullptr, content::HasSecondLook(i));
    }
}

}  // namespace
}  // namespace content_test
