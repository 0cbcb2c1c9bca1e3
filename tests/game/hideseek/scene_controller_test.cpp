// The play scene's tap dispatch (to the touched object or its parent) and the name banner's rules.
#include <gtest/gtest.h>

#include "engine/anim/animation_player.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/resources.hpp"
#include "game/flow/TapController.hpp"
#include "game/hideseek/HidePlate.hpp"
#include "game/hideseek/SceneController.hpp"
#include "game/hideseek/TappedNameController.hpp"
#include "game/sound/SoundController.hpp"
#include "game/vehicles/Animal.hpp"

using namespace game;

namespace {

// A tapped object that is neither a vehicle nor a plate, so it shows that a tap arrived without
// giving the banner a name to show.
class Counter : public TappedObject {
    ENGINE_COMPONENT(Counter)
  public:
    int taps = 0;
    void OnTap() override { ++taps; }
};

// Owns its engine and steps it directly, with a scene controller and a banner wired together by
// hand. The shared services are reset first, because their statics outlive a single test.
class SceneControllerTest : public ::testing::Test {
  protected:
    SceneControllerTest() {
        SoundController::ResetStaticsForTests();
        TapController::ResetStaticsForTests();
        LocalizationController::ResetStaticsForTests();
        engine::Log::SetQuiet(true);
        engine::EventLog::Get().ClearCaptured();
        engine::EventLog::Get().SetCapture(true);
        engine::AudioSystem::Attach(engine_, engine::AudioBackendKind::Null);
        std::vector<float> s(4410, 0.1f);
        // The clip's name is what TapSounds searches for in the event log, so the two have to
        // match.
        SoundController::Instance()->tapSound = engine::AudioClip::Create("tap", s, 1);
        // The tap service's own step would bring in the game controller; only its switch matters here.
        TapController::Instance()->SetEnabled(false);
        auto* go = engine::GameObject::Create("SceneController");
        go->AddComponent<TouchLocalController>();
        scene = go->AddComponent<SceneController>();
        auto* bannerGo = engine::GameObject::Create("Banner");
        // The banner stays inactive until its scene controller, animation and label are set, so
        // that it does not start up half wired.
        bannerGo->SetActive(false);
        banner = bannerGo->AddComponent<TappedNameController>();
        banner->sceneController = scene;
        banner->textAnimation = bannerGo->AddComponent<engine::AnimationPlayer>();
        auto* label = engine::GameObject::Create("Label", &bannerGo->transform());
        banner->localText = label->AddComponent<LocalText>();
        bannerGo->SetActive(true);
    }
    ~SceneControllerTest() override {
        engine::EventLog::Get().SetCapture(false);
        engine::Log::SetQuiet(false);
        // Members are destroyed after this body has run, so engine_ still exists while the
        // resources are released.
        engine::Resources::Reset(true);
    }
    void Frames(int n) {
        // One frame is a sixtieth of a second, so the waits in these tests can be worked out: 30
        // frames are half a second.
        for (int i = 0; i < n; ++i) engine_.Step(1.0 / 60);
    }
    int TapSounds() const {
        int n = 0;
        for (auto& l : engine::EventLog::Get().Lines())
            if (l.find("\"audio\"") != std::string::npos && l.find("\"tap\"") != std::string::npos) ++n;
        return n;
    }
    Animal* Vehicle(const std::string& name, HidePlate* plate = nullptr) {
        auto* a = engine::GameObject::Create(name)->AddComponent<Animal>();
        a->animalName = name;
        a->soundPath = "Sounds/Names/";
        a->soundPrefix = name;
        a->parentPlate = plate;
        return a;
    }
    // Only the plate's side of the link is set. A vehicle passed in here does not know its plate,
    // unlike one made by Vehicle with a plate.
    HidePlate* Plate(std::vector<Animal*> hidden, std::vector<HidePlate*> top = {}) {
        auto* p = engine::GameObject::Create("Plate")->AddComponent<HidePlate>();
        for (Animal* a : hidden) p->attachedAnimals.emplace_back(a);
        for (HidePlate* t : top) p->topPlates.emplace_back(t);
        return p;
    }

    engine::Engine engine_;
    SceneController* scene = nullptr;
    TappedNameController* banner = nullptr;
};

TEST_F(SceneControllerTest, ATapReachesTheTouchedObjectOrItsParentOnly) {
    auto* root = engine::GameObject::Create("Root");
    auto* counter = root->AddComponent<Counter>();
    auto* child = engine::GameObject::Create("Child", &root->transform());
    auto* grandChild = engine::GameObject::Create("GrandChild", &child->transform());
    // The numbers are running totals. The root takes its own tap and the child hands one up, but
    // the grandchild's parent has no tapped object, so that tap is lost without a sound, as is the
    // one on nothing.
    struct {
        engine::GameObject* go;
        int taps, sounds;
    } cases[] = {{root, 1, 1}, {child, 2, 2}, {grandChild, 2, 2}, {nullptr, 2, 2}};
    for (auto& c : cases) {
        scene->OnTap(c.go);
        EXPECT_EQ(counter->taps, c.taps);
        EXPECT_EQ(TapSounds(), c.sounds) << "the tap sound comes with every routed tap";
    }
    EXPECT_EQ(banner->tappedGO, nullptr) << "a plain tapped object is never named";
}

TEST_F(SceneControllerTest, ATouchThroughTheTrackerTapsTheObjectUnderIt) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    auto* target = engine::GameObject::Create("Target");
    // The camera looks straight at the origin, so the middle of the screen falls inside this box
    // of 2 by 2.
    target->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    auto* counter = target->AddComponent<Counter>();
    Frames(1);
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::Input::Enqueue({engine::RawInput::Kind::Down, 0, {w / 2, h / 2}});
    Frames(1);
    engine::Input::Enqueue({engine::RawInput::Kind::Up, 0, {w / 2, h / 2}});
    Frames(2);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(TapSounds(), 1);
    // A tenth of the way in from the corner misses the box, so the earlier count of 1 has to
    // stand.
    engine::Input::Enqueue({engine::RawInput::Kind::Down, 0, {w / 10, h / 10}});  // beside it
    Frames(2);
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(SceneControllerTest, TheBannerNamesOnlyVisibleVehiclesAndOpenPlates) {
    HidePlate* fallen = Plate({});
    // The flag is set directly, since the banner's rule asks whether a plate was tapped and not
    // how far it has fallen.
    fallen->wasTapped = true;
    HidePlate* lying = Plate({});
    HidePlate* untapped = Plate({});
    // A vehicle is named if it has no plate or its plate was tapped. A plate is named if it hides
    // a vehicle and no plate in front of it is still untapped; it need not have been tapped
    // itself.
    struct Case {
        const char* name;
        TappedObject* tapped;
        bool accepted;
    } cases[] = {
        {"VehicleOnNoPlate", Vehicle("Taxi"), true},
        {"VehicleUnderATappedPlate", Vehicle("Jeep", fallen), true},
        {"VehicleUnderAnUntappedPlate", Vehicle("Car", untapped), false},
        {"PlateHidingAVehicle", Plate({Vehicle("Train")}), true},
        {"PlateHidingNothing", Plate({}), false},
        {"PlateUnderALyingPlate", Plate({Vehicle("Plane")}, {lying}), false},
        {"PlateUnderAFallenPlate", Plate({Vehicle("Tractor")}, {fallen}), true},
        {"OtherTappedObject", engine::GameObject::Create("X")->AddComponent<Counter>(), false},
        {"None", nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(TappedNameController::Accepts(c.tapped), c.accepted) << c.name;
}

TEST_F(SceneControllerTest, OfQuickTapsOnlyTheLastIsNamedOneAndAHalfSecondsLater) {
    Animal* taxi = Vehicle("Taxi");
    Animal* jeep = Vehicle("Jeep");
    scene->OnTap(&taxi->gameObject());
    Frames(30);
    scene->OnTap(&jeep->gameObject());
    Frames(85);  // 1.42 s after the second tap, 1.92 s after the first
    // The Taxi's tap is already 115 frames old, past its delay of 90, so an empty name proves that
    // the second tap cancelled the first.
    EXPECT_EQ(banner->lastTextName, "");
    EXPECT_FALSE(banner->isShowed);
    // This brings the second tap to 95 frames, about 1.58 s, just past the delay.
    Frames(10);
    EXPECT_EQ(banner->lastTextName, "Jeep");
    EXPECT_TRUE(banner->isShowed);
    EXPECT_FLOAT_EQ(banner->dstY, banner->showY);
}

TEST_F(SceneControllerTest, ANamedPlateNamesItsFirstVehicle) {
    HidePlate* plate = Plate({Vehicle("Fire_Truck"), Vehicle("Taxi")});
    // The event goes straight to the banner, without the scene controller, and the 95 frames below
    // outlast the delay of 90.
    banner->OnTapEvent(plate);
    Frames(95);
    EXPECT_EQ(banner->lastTextName, "Fire_Truck");
}

TEST_F(SceneControllerTest, TheSameNameAgainWhileShownDoesNotRestartTheBanner) {
    banner->RunAnim("Sounds/Names/Taxi_name", "Taxi");
    Frames(30);
    float y = banner->currentY, lerp = banner->lerp;
    // The banner slides down into view, so a lower y means that it has left its hidden height.
    EXPECT_LT(y, banner->hideY);
    banner->RunAnim("Sounds/Names/Taxi_name", "Taxi");
    EXPECT_FLOAT_EQ(banner->currentY, y) << "no restart from the hidden height";
    EXPECT_FLOAT_EQ(banner->lerp, lerp) << "speeds untouched";
    // The text waits here until a later frame takes it over, so it can be seen directly after the
    // call.
    EXPECT_EQ(banner->nextText, "Taxi") << "the voice and the text come again";
    banner->RunAnim("Sounds/Names/Jeep_name", "Jeep");
    EXPECT_FLOAT_EQ(banner->currentY, banner->hideY) << "a new name restarts";
    EXPECT_FLOAT_EQ(banner->lerp, 0.05f) << "restarted while shown: the slower speeds";
    EXPECT_FLOAT_EQ(banner->lerp2, 0.1f);
}

TEST_F(SceneControllerTest, TheNameTextChangesOnlyWhileTheBannerMovesDown) {
    banner->RunAnim("Sounds/Names/Taxi_name", "Taxi");
    Frames(1);
    // The waiting name gets "_name" added to form the text's key.
    EXPECT_EQ(banner->localText->cachedTxt, "Taxi_name");
    EXPECT_LT(banner->transform().localPosition().y, banner->hideY);
    Frames(200);  // shown, then hidden again after showDuration
    banner->HideUp();
    banner->ShowUp();
    Frames(60);
    banner->HideUp();
    Frames(2);
    // The name is set directly while the banner is on its way up, so no restart moves it, and it
    // has to wait for the next way down.
    banner->nextText = "Jeep";
    Frames(60);  // sliding up
    EXPECT_EQ(banner->localText->cachedTxt, "Taxi_name");
    // A waiting text is kept and not dropped, which is why the new name can appear as soon as
    // ShowUp turns the banner round.
    EXPECT_TRUE(banner->nextText.has_value());
    banner->ShowUp();
    Frames(2);
    EXPECT_EQ(banner->localText->cachedTxt, "Jeep_name");
    EXPECT_FALSE(banner->nextText.has_value());
}

TEST_F(SceneControllerTest, EasingFollowsItsFractions) {
    banner->RunAnim("", "Taxi");  // from hidden: fast speeds
    EXPECT_FLOAT_EQ(banner->lerp, 0.1f);
    EXPECT_FLOAT_EQ(banner->lerp2, 0.15f);
    float y0 = banner->transform().localPosition().y;
    Frames(1);
    // The speeds are meant for 90 steps a second, so one frame at 60 counts as 1.5 steps.
    float s = 90.0f / 60;
    // Both fractions grow a little before they are used: lerp goes from 0.1 to 0.10045 towards
    // 0.5, and lerp2 from 0.15 to about 0.15045 towards 1.
    float lerp = 0.1f + 0.00075f * s * (0.5f - 0.1f);
    float lerp2 = 0.15f + 0.00035f * s * (1 - 0.15f);
    // The target height eases from the hidden 20 towards the shown 14: 1.5 times 0.10045 is about
    // 0.151, which gives about 19.096. The cap at 1 keeps a long frame from overshooting.
    float currentY = 20 + (14 - 20) * std::min(s * lerp, 1.0f);
    // The banner itself follows the eased height and not the final one, so the movement is
    // smoothed twice.
    float y = y0 + std::min(s * lerp2, 1.0f) * (currentY - y0);
    EXPECT_NEAR(banner->lerp, lerp, 1e-6);
    EXPECT_NEAR(banner->lerp2, lerp2, 1e-6);
    EXPECT_NEAR(banner->currentY, currentY, 1e-4);
    EXPECT_NEAR(banner->transform().localPosition().y, y, 1e-4);
}

TEST_F(SceneControllerTest, WithoutAnAnimationNothingIsShown) {
    // Without the animation RunAnim has to leave the banner as it was, so neither the shown flag
    // nor a waiting text may be set.
    banner->textAnimation.reset();
    banner->RunAnim("", "Taxi");
    EXPECT_FALSE(banner->isShowed);
    EXPECT_FALSE(banner->nextText.has_value());
}

}  // namespace
