// The vehicle rigs of the data folder: every vehicle's file loads, is what the art makes, has the four
// animations (the actions one-shot and visibly different, each vehicle's own trick moving its part, the
// emergency lamps flashing) and at least two skins; a missing file is rebuilt from the art.
#include <gtest/gtest.h>

#include <cmath>

#include "content/vehicles/VehicleRigs.hpp"
#include "engine/engine.hpp"
#include "engine/rig/animation_state.hpp"
#include "engine/rig/skeleton.hpp"
#include "engine/scene/resources.hpp"
#include "tests/content/data_folder.hpp"
#include "tests/support/captured_log.hpp"

namespace content_test {
namespace {

using engine::RigData;
using engine::Skeleton;

// Every slot's world placement and attachment, posed by anim at time t.
struct Pose {
    // Both vectors run in the rig's slot order, so an index from FindSlot serves either one. An
    // empty string in shown means the slot displays nothing.
    std::vector<engine::Affine2> slots;
    std::vector<std::string> shown;
};

// Builds a new skeleton for each call, so a pose depends on its arguments alone and never on an
// earlier sample. An animation name the rig lacks leaves the setup pose, which is why the tests
// check that their animations exist.
Pose PoseAt(const std::shared_ptr<RigData>& rig, const std::string& anim, float t) {
    Skeleton s(rig);
    s.SetToSetupPose();
    if (const engine::RigAnimation* a = rig->FindAnimation(anim)) engine::ApplyAnimation(*a, t, s);
    // World placements derive from the local values that the animation has just changed, so this
    // must come after ApplyAnimation and before the slots are read.
    s.UpdateWorldTransform();
    Pose p;
    for (auto& slot : s.slots()) {
        p.slots.push_back(slot.world);
        p.shown.push_back(slot.attachment);
    }
    return p;
}

// How far apart two poses look: the largest move of a shown slot's origin or axis ends (world units), plus
// one for every slot showing something else.
float SlotDistance(const Pose& a, const Pose& b, size_t i) {
    // A changed attachment counts as a full unit however little the slot moved. When both poses
    // show nothing there, movement is ignored because it could not be seen.
    if (a.shown[i] != b.shown[i]) return 1;
    if (a.shown[i].empty()) return 0;
    float d = 0;
    // The origin alone would miss a part turning or scaling in place. With a quarter turn about
    // its origin, the origin moves 0 but each axis end moves about 0.71.
    for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{0.5f, 0}, engine::Vec2{0, 0.5f}}) {
        engine::Vec2 u = a.slots[i].Apply(p), v = b.slots[i].Apply(p);
        d = std::max(d, std::hypot(u.x - v.x, u.y - v.y));
    }
    return d;
}

float Distance(const Pose& a, const Pose& b) {
    float d = 0;
    for (size_t i = 0; i < a.slots.size(); ++i) {
        float s = SlotDistance(a, b, i);
        // Moves are not summed, so many tiny shifts cannot add up to a visible difference. A
        // single changed attachment lifts the result to at least 1, far beyond the thresholds used
        // below.
        d = a.shown[i] != b.shown[i] ? d + s : std::max(d, s);
    }
    return d;
}

// A missing file returns null without recording a failure, while a file that does not parse
// records one with the parser's error and then returns null. Callers therefore assert on the
// pointer before using it.
std::shared_ptr<RigData> ReadRig(const std::string& vehicle) {
    auto text = ReadFile(kData / "rigs" / (vehicle + ".json"));
    if (!text) return nullptr;
    auto rig = RigData::Parse(*text);
    EXPECT_TRUE(rig) << vehicle << ": " << rig.error();
    return rig.value_or(nullptr);
}

TEST(VehicleRigs, EveryVehicleHasItsRigWithTheFourAnimationsAndSkins) {
    // Must exist before the first rig is read, because the check after the loop looks for warnings
    // logged while loading.
    testing_support::CapturedLog log;
    for (int i = 0; i < content::kVehicleCount; ++i) {
        const std::string name = content::VehicleName(i);
        SCOPED_TRACE(name);
        auto rig = ReadRig(name);
        ASSERT_NE(rig, nullptr) << "no rigs/" << name << ".json in the data folder";
        // Compares parsed JSON rather than text, so whitespace and the order of keys do not
        // matter.
        EXPECT_EQ(nlohmann::json::parse(*ReadFile(kData / content::VehicleRigFile(i))),
                  content::VehicleRig(i))
            << "the data folder's rig is what the art makes";
        EXPECT_EQ(rig->name, name);
        for (const std::string& anim : content::kVehicleAnimations) {
            const engine::RigAnimation* a = rig->FindAnimation(anim);
            ASSERT_NE(a, nullptr) << anim;
            if (anim == "idle")
                EXPECT_GE(a->duration, 2.0f);
            else
                EXPECT_TRUE(a->duration >= 0.8f && a->duration <= 2.0f) << anim << ": " << a->duration;
        }
        auto skins = content::VehicleSkins(i);
        EXPECT_GE(skins.size(), 2u);
        EXPECT_EQ(skins.front(), "default");
        for (const std::string& skin : skins) {
            Skeleton s(rig);
            ASSERT_TRUE(s.SetSkin(skin)) << skin;
            s.UpdateWorldTransform();
            const engine::SlotPose* body = s.FindSlot("body");
            ASSERT_NE(body, nullptr);
            ASSERT_NE(body->art, nullptr) << skin;
            ASSERT_NE(body->art->vector, nullptr) << skin;
            EXPECT_FALSE(body->art->vector->shapes.empty());
            // The default skin is the reference and would equal itself, so it is left out. The
            // others are compared with the body of a new skeleton on which no skin was set.
            if (skin != "default") {
                EXPECT_NE(body->art->vector->ToJson(),
                          Skeleton(rig).GetAttachment(rig->FindSlot("body"), "body")->vector->ToJson())
                    << skin << " looks like the vehicle's own colours";
            }
        }
    }
    EXPECT_FALSE(log.Has("\"warning\"")) << "the rigs load without a skipped key";
}

TEST(VehicleRigs, TheActionsLookDifferentFromTheIdleAndFromEachOther) {
    for (int i = 0; i < content::kVehicleCount; ++i) {
        const std::string name = content::VehicleName(i);
        SCOPED_TRACE(name);
        auto rig = ReadRig(name);
        ASSERT_NE(rig, nullptr);
        std::vector<std::vector<Pose>> samples;  // per action, poses at a third and at two thirds
        for (const char* anim : {"action", "Action_Jump", "Action_Fart"}) {
            float d = rig->FindAnimation(anim)->duration;
            // Samples sit at fractions of each action's own length, so actions of different
            // durations are compared at the same stage. A 1.2 s action is sampled at 0.4 s and 0.8
            // s.
            samples.push_back({PoseAt(rig, anim, d / 3), PoseAt(rig, anim, d * 2 / 3)});
            EXPECT_GT(Distance(samples.back()[0], PoseAt(rig, "idle", d / 3)), 0.05f) << anim;
            // The last frame has to meet the idle's first within 0.02, or the vehicle would
            // visibly jump when the idle follows the action.
            EXPECT_LT(Distance(PoseAt(rig, anim, d), PoseAt(rig, "idle", 0)), 0.02f)
                << anim << " ends where the idle starts";
        }
        // Visits each pair once: 0 with 1, 0 with 2, 1 with 2. The larger of the two distances
        // counts, so a pair may look alike at one sample as long as it differs at the other.
        for (size_t a = 0; a < samples.size(); ++a)
            for (size_t b = a + 1; b < samples.size(); ++b)
                EXPECT_GT(
                    std::max(Distance(samples[a][0], samples[b][0]), Distance(samples[a][1], samples[b][1])),
                    0.05f)
                    << a << " and " << b;
    }
}

TEST(VehicleRigs, EachVehicleShowsItsOwnTrickAndTheEmergencyLampsFlash) {
    struct Case {
        const char* vehicle;
        const char* part;  // a slot that must move or change its look
    } cases[] = {{"Fire_Truck", "ladder"},
                 {"Concrete_Mixer", "drum"},
                 {"Excavator", "arm"},
                 {"Trash_Truck", "bin_lifter"},
                 {"Road_Roller", "wheel_front"},
                 {"Helicopter", "body"},
                 {"Plane", "propeller"},
                 {"Train", "smoke"},
                 {"School_Bus", "stop_sign"},
                 {"Fire_Truck", "beacon"},
                 {"Ambulance", "beacon"},
                 {"Police_Car", "beacon_2"},
                 {"Taxi", "sign_glow"},
                 {"Jeep", "wheel_back"},
                 {"Car", "wheel_front"},
                 {"Helicopter", "rotor"},
                 {"Train", "rod"},
                 {"Motorcycle", "wheel_front"},
                 {"Plane", "body"},
                 {"School_Bus", "door"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vehicle) + " " + c.part);
        auto rig = ReadRig(c.vehicle);
        ASSERT_NE(rig, nullptr);
        int slot = rig->FindSlot(c.part);
        ASSERT_GE(slot, 0);
        // The reference is the action's own first frame, not the idle, so a part must change
        // during the action itself to pass.
        Pose rest = PoseAt(rig, "action", 0);
        float moved = 0;
        float d = rig->FindAnimation("action")->duration;
        // Scans the whole action in 0.05 s steps and keeps the largest difference, since a
        // flashing lamp or a turning wheel can match its rest look at any single moment.
        for (float t = 0; t <= d; t += 0.05f)
            moved = std::max(moved, SlotDistance(PoseAt(rig, "action", t), rest, static_cast<size_t>(slot)));
        // A lamp switching its attachment scores 1 and passes at once. A wheel turning in place at
        // scale one needs roughly 24 degrees, which moves its axis ends by about 0.21.
        EXPECT_GT(moved, 0.2f);
    }
    // At rest the lamps are off.
    for (const char* v : {"Fire_Truck", "Ambulance", "Police_Car"}) {
        auto rig = ReadRig(v);
        ASSERT_NE(rig, nullptr);
        for (float t = 0; t < 3; t += 0.1f)
            EXPECT_EQ(PoseAt(rig, "idle", t).shown[rig->FindSlot("beacon")], "") << v;
    }
}

TEST(VehicleRigs, AMissingRigFileIsRebuiltFromTheArtWithAWarning) {
    testing_support::CapturedLog log;
    // The process id keeps test processes running at the same time from sharing, and deleting, one
    // another's folder.
    auto empty = fs::temp_directory_path() / ("vroom-no-rigs-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    {
        // The inner block ends the engine's life before the folder it was given as dataDir is
        // removed.
        engine::EngineConfig config;
        config.dataDir = empty.string();
        engine::Engine engine(config);
        engine::Resources::Reset(true);
        // Index 8 has to be the Fire_Truck, as the name check below shows, so reordering the
        // vehicles means changing this number.
        auto rig = content::LoadVehicleRig(8);
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(rig->name, "Fire_Truck");
        EXPECT_NE(rig->FindAnimation("action"), nullptr);
        EXPECT_TRUE(log.Has("building it from the art"));
        // Compares the shared pointers, not the contents: a second load must hand back the same
        // object.
        EXPECT_EQ(content::LoadVehicleRig(8), rig) << "built once";
        EXPECT_EQ(content::LoadVehicleRig(16), nullptr);
        EXPECT_EQ(content::LoadVehicleRig(-1), nullptr);
        engine::Resources::Reset(true);
    }
    fs::remove_all(empty);
}

}  // namespace
}  // namespace content_test
