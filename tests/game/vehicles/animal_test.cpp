// The vehicle character over a small rig: the idle at the start, actions that fall back to it, the action
// sounds (the emergency vehicles' special clip first), failing animation names, taps through a plate.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/collider_2d.hpp"
#include "engine/rig/rig_data.hpp"
#include "engine/rig/skeleton_animation.hpp"
#include "game/hideseek/HidePlate.hpp"
#include "game/vehicles/Animal.hpp"
#include "tests/game/sound/sound_test_util.hpp"

using namespace game;

namespace {

// One bone, a body slot in two skins, a one-second idle and three half-second actions.
const char* kRig = R"({
  "name": "Small",
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {
    "default": {"attachments": {"body": {"body": {"shape": {"shapes": [{"type": "circle", "cx": 0, "cy": 0, "r": 10}]}}}}},
    "red": {"colors": {"body": "#ff0000"}},
    "blue": {"colors": {"body": "#0000ff"}}
  },
  "animations": {
    "idle": {"duration": 1, "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 1}]}}},
    "action": {"duration": 0.5, "bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}}},
    "Action_Jump": {"duration": 0.5, "bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 2}]}}},
    "Action_Fart": {"duration": 0.5, "bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2, "y": 1}]}}}
  }
})";

// A plate whose tap only counts and, when told, falls (the falling itself belongs to the plates).
class CountingPlate : public HidePlate {
    ENGINE_COMPONENT(CountingPlate)
  public:
    // Counts the taps passed on by the vehicle, whether or not they fell a plate.
    int taps = 0;
    bool fallsWhenTapped = true;
    // Fells at most one plate a tap: the first top plate still standing, or this plate once they
    // are all down. With two plates on top it takes three taps to fall.
    void OnTap() override {
        ++taps;
        for (auto& top : topPlates)
            if (top && !top->WasTapped()) {
                top->wasTapped = true;
                return;
            }
        if (fallsWhenTapped) wasTapped = true;
    }
};

class AnimalTest : public sound_test::SoundFixture {
  protected:
    AnimalTest() {
        auto parsed = engine::RigData::Parse(kRig);
        // A constructor cannot use ASSERT, since that returns from the function. A rig that fails
        // to parse is therefore reported here, and rig is left null.
        EXPECT_TRUE(parsed) << parsed.error();
        rig = parsed.value_or(nullptr);
        // One clip in each folder, so the clip heard tells which folder it was taken from.
        for (const char* v : {"Fire_Truck", "Ambulance", "Police_Car", "Taxi"}) {
            std::string base = std::string("Sounds/") + v;
            sound_test::Clip(base + "/Action_Fart/Action_Fart01");
            sound_test::Clip(base + "/Action_Jump/Action_Jump01");
        }
        // Only three vehicles have a special clip. The taxi has none and serves as the ordinary
        // case.
        sound_test::Clip("Sounds/Fire_Truck/Action_Fart/fire-car-sirene");
        sound_test::Clip("Sounds/Ambulance/Action_Fart/ambulance_action");
        sound_test::Clip("Sounds/Police_Car/Action_Fart/police-car-sirene");
    }

    // A character as a template would make it; configure runs before its creation.
    Animal* Vehicle(const std::string& name, const std::function<void(Animal&)>& configure = {}) {
        auto* go = engine::GameObject::Create(name);
        // Held inactive while it is put together, so the rig, the name and the caller's settings
        // are in place when the character wakes.
        go->SetActive(false);
        go->AddComponent<engine::SkeletonAnimation>()->SetData(rig);
        go->AddComponent<engine::BoxCollider2D>();
        auto* a = go->AddComponent<Animal>();
        a->animalName = name;
        // Calling an empty std::function throws, so the default argument has to be skipped.
        if (configure) configure(*a);
        go->SetActive(true);
        return a;
    }
    // Reads the clip names from the captured audio events, in the order they were played, so tests
    // can check the sound without hearing it.
    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        for (auto& e : Events("audio")) out.push_back(e["clip"].get<std::string>());
        return out;
    }
    // The name is empty while nothing has been started, which the tests use to see that no idle
    // runs yet.
    static std::string Current(Animal* a) { return a->skeletonAnimation()->currentAnimation(); }

    std::shared_ptr<engine::RigData> rig;
};

TEST_F(AnimalTest, TheEmergencyVehiclesSoundTheirSpecialClipFirstThenTheirFolders) {
    struct Case {
        const char* vehicle;
        const char* first;
    } cases[] = {{"Fire_Truck", "fire-car-sirene"},
                 {"Ambulance", "ambulance_action"},
                 {"Police_Car", "police-car-sirene"},
                 {"Taxi", "Action_Jump01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        // Drops the events of the vehicles tested before, which would otherwise be counted for
        // this one.
        engine::EventLog::Get().ClearCaptured();
        Animal* a = Vehicle(c.vehicle, [](Animal& a) { a.actionsAnimNames = {"Action_Jump"}; });
        Frames(1);
        EXPECT_TRUE(Clips().empty()) << "the idle plays no sound";
        a->RunActionAnim();
        a->RunActionAnim();
        // The first action takes the special clip and the second goes on to the folder of its
        // animation. The taxi plays Action_Jump01 both times.
        EXPECT_EQ(Clips(), (std::vector<std::string>{c.first, "Action_Jump01"}));
        EXPECT_EQ(a->wasSirene(), std::string(c.first) != "Action_Jump01");
    }
}

TEST_F(AnimalTest, AnActionNamedOtherwiseTakesEitherFolderAndOtherNamesAreSilent) {
    // "action" matches neither sound folder by name, so either of the two may supply the clip.
    Animal* taxi = Vehicle("Taxi", [](Animal& a) { a.actionsAnimNames = {"action"}; });
    Frames(1);
    std::set<std::string> heard;
    // With even odds, forty runs would miss one of the two folders about twice in 2^40 tries, so
    // the random choice does not make the test unsteady.
    for (int i = 0; i < 40; ++i) taxi->RunActionAnim();
    for (auto& c : Clips()) heard.insert(c);
    EXPECT_EQ(heard, (std::set<std::string>{"Action_Fart01", "Action_Jump01"}));
    engine::EventLog::Get().ClearCaptured();
    // Setting the name makes the character start that animation in a later frame by itself,
    // without a call to RunActionAnim.
    taxi->runAnimationName = "idle";
    Frames(1);
    EXPECT_TRUE(Clips().empty());
}

TEST_F(AnimalTest, AMissingAnimationIsLoggedAndStillSounds) {
    // The rig has no animation of this name, but the settings list it as an action.
    Animal* taxi = Vehicle("Taxi", [](Animal& a) { a.actionsAnimNames = {"Action_Spin"}; });
    Frames(1);
    taxi->RunActionAnim();
    EXPECT_EQ(Logged("error", "anim[Action_Spin] Animation not found: Action_Spin"), 1);
    // The sound is chosen from the name alone, so it plays even though the animation could not
    // start.
    ASSERT_EQ(Clips().size(), 1u);
    EXPECT_EQ(Current(taxi), "idle") << "what played goes on";
    // Well past the length of an action, to show that the failed start left nothing behind that
    // would disturb the idle later.
    Frames(90);
    EXPECT_EQ(Current(taxi), "idle");
}

TEST_F(AnimalTest, AnActionRunsOnceAndFallsBackToTheIdle) {
    Animal* taxi = Vehicle("Taxi", [](Animal& a) { a.actionsAnimNames = {"Action_Fart"}; });
    Frames(1);
    EXPECT_EQ(Current(taxi), "idle");
    EXPECT_TRUE(taxi->skeletonAnimation()->loop);
    taxi->RunActionAnim();
    EXPECT_EQ(Current(taxi), "Action_Fart");
    // The two loop flags differ on purpose: the component's is off during an action, while the
    // track entry is set looping. The return to the idle must not depend on the entry coming to an
    // end.
    EXPECT_FALSE(taxi->skeletonAnimation()->loop);
    EXPECT_TRUE(taxi->skeletonState()->GetCurrent(0)->loop) << "set looping, as the character does";
    // Twenty frames stay within the action's half second, and the fifteen after them go past it.
    Frames(20);
    EXPECT_EQ(Current(taxi), "Action_Fart");
    Frames(15);  // past its half second
    EXPECT_EQ(Current(taxi), "idle");
    EXPECT_TRUE(taxi->skeletonAnimation()->loop);
    Frames(150);
    EXPECT_EQ(Current(taxi), "idle") << "the idle loops on";
}

TEST_F(AnimalTest, TheIdleStartsOnTheFirstFrameAndRestartsWithinTwoSeconds) {
    Animal* taxi = Vehicle("Taxi");
    EXPECT_EQ(Current(taxi), "") << "nothing before the first frame";
    Frames(1);
    EXPECT_EQ(Current(taxi), "idle");
    // The idle that is playing has a second one lined up behind it. The 125 frames below last just
    // over two seconds, by which time the queued one has started and the queue is empty.
    EXPECT_EQ(taxi->skeletonState()->queuedCount(), 1);
    Frames(125);
    EXPECT_EQ(taxi->skeletonState()->queuedCount(), 0);
    EXPECT_EQ(Current(taxi), "idle");

    // With startWithIdle off, a character stays without any animation until something starts one.
    Animal* still = Vehicle("Car", [](Animal& a) { a.startWithIdle = false; });
    Frames(2);
    EXPECT_EQ(Current(still), "");
}

TEST_F(AnimalTest, ANewRunAnimationNameStartsOnce) {
    Animal* taxi = Vehicle("Taxi");
    Frames(1);
    taxi->runAnimationName = "Action_Jump";
    Frames(1);
    EXPECT_EQ(Current(taxi), "Action_Jump");
    // The field still holds Action_Jump all this time. Only a change of name starts an animation,
    // otherwise the action would begin again each time it ended.
    Frames(40);
    EXPECT_EQ(Current(taxi), "idle") << "the same name again does not restart it";
}

TEST_F(AnimalTest, CreationCutsTheSizeScalesAndChoosesASkin) {
    // A size above 5 is cut to 5, while 5 itself and 0 pass unchanged.
    struct Case {
        int size, expected;
    } sizes[] = {{7, 5}, {5, 5}, {0, 0}};
    for (const Case& c : sizes) {
        Animal* a = Vehicle("Taxi", [&](Animal& a) { a.size = c.size; });
        EXPECT_EQ(a->Size(), c.expected);
    }
    std::set<std::string> chosen;
    // If both skins are equally likely, thirty characters would all get the same one about twice
    // in 2^30 tries.
    for (int i = 0; i < 30; ++i) {
        Animal* a = Vehicle("Taxi", [](Animal& a) {
            a.skins = {"red", "blue"};
            a.fixScale = 1.5f;
        });
        chosen.insert(a->skeleton()->skinName());
        EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.5f);
        EXPECT_FLOAT_EQ(a->transform().localScale().y, 1.5f);
        // Vehicle never sets these two fields, so the character must have filled them in itself
        // when it was created.
        EXPECT_NE(a->tapCollider, nullptr);
        EXPECT_NE(a->audioSource, nullptr);
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"red", "blue"}));
    Animal* plain = Vehicle("Taxi", [](Animal& a) {
        a.skins = {"red"};
        // With the random choice off, the listed skin is not used and the rig's default stays.
        a.initWithRndSkin = false;
    });
    EXPECT_EQ(plain->skeleton()->skinName(), "default");
}

TEST_F(AnimalTest, ATapReactsAndCountsTwiceARunActionOnce) {
    Animal* taxi = Vehicle("Taxi");
    Frames(1);
    // Switched off first, so that the check below shows the tap turning it on again.
    taxi->tapCollider->SetEnabled(false);
    taxi->OnTap();
    // A tap adds 2 to the counter and a direct RunActionAnim adds 1, which makes 3 at the end.
    EXPECT_EQ(taxi->waTapped(), 2);
    EXPECT_TRUE(taxi->tapCollider->enabled());
    // No action names were configured here, so the character falls back to the animation called
    // "action".
    EXPECT_EQ(Current(taxi), "action");
    taxi->RunActionAnim();
    EXPECT_EQ(taxi->waTapped(), 3);
}

TEST_F(AnimalTest, ATapOnAHiddenVehicleGoesToItsPlateFirst) {
    auto plate = [](bool falls) {
        auto* p = engine::GameObject::Create("Plate")->AddComponent<CountingPlate>();
        p->fallsWhenTapped = falls;
        return p;
    };
    // Covered by a top plate: the top plate falls, the vehicle stays hidden and keeps its plate.
    CountingPlate* under = plate(true);
    CountingPlate* onTop = plate(true);
    CountingPlate* second = plate(true);
    // The order matters: each tap fells the first plate still standing, so onTop goes first, then
    // second, and under only on the third tap.
    under->topPlates = {onTop, second};
    Animal* car = Vehicle("Car", [&](Animal& a) { a.parentPlate = under; });
    Frames(1);
    // The vehicle passes the tap on to its plate and does not react itself: its counter stays at 0
    // and the idle plays on.
    car->OnTap();
    EXPECT_EQ(under->taps, 1);
    EXPECT_TRUE(onTop->WasTapped());
    EXPECT_FALSE(under->WasTapped());
    EXPECT_EQ(car->parentPlate, under) << "a plate still lies on it";
    EXPECT_EQ(car->waTapped(), 0);
    EXPECT_EQ(Current(car), "idle");
    // The last top plate goes: the vehicle still lies under its own plate, which the next tap fells.
    car->OnTap();
    EXPECT_TRUE(second->WasTapped());
    EXPECT_EQ(car->parentPlate, under);
    EXPECT_EQ(car->waTapped(), 0);
    car->OnTap();
    EXPECT_TRUE(under->WasTapped());
    // All three taps went through the vehicle's own plate, including the two that felled the
    // plates on top of it.
    EXPECT_EQ(under->taps, 3);
    EXPECT_EQ(car->waTapped(), 0) << "this stand-in plate does not make it act";
    // Now the vehicle itself reacts.
    car->OnTap();
    EXPECT_EQ(car->waTapped(), 2);
    EXPECT_EQ(Current(car), "action");

    // Under a fallen plate the tap reaches the vehicle at once.
    CountingPlate* fallen = plate(true);
    // Marked as fallen before the vehicle is made, as if the plate had been tapped away earlier.
    fallen->wasTapped = true;
    Animal* jeep = Vehicle("Jeep", [&](Animal& a) { a.parentPlate = fallen; });
    Frames(1);
    jeep->OnTap();
    // The plate must not receive the tap at all, and the vehicle counts its usual 2 from the first
    // one.
    EXPECT_EQ(fallen->taps, 0);
    EXPECT_EQ(jeep->waTapped(), 2);
}

}  // namespace
