/*
 * Feeds raw touches into the engine and checks which of them start an action in the scene, both
 * through the tap service and through separate touch trackers. The fixture builds the stage that
 * the tests share: a camera, a box with a counting action and a vehicle whose child has such an
 * action too. A test turns a world point into a screen point through that camera, queues a press
 * or a release, and then steps frames so that the queued input takes effect. Counters on the
 * actions and in the callbacks show how often a touch got through.
 */
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "game/flow/MainCamera.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/input/AdditionalAction.hpp"
#include "game/vehicles/Animal.hpp"
#include "tests/game/flow/flow_fixture.hpp"

using namespace flow_test;

namespace {

// The base runs first, so startAction() still reports a real start. The counter is added because a
// flag looks the same after one start or five, while the tests need to tell them apart.
class CountingAction : public AdditionalAction {
    ENGINE_COMPONENT(CountingAction)
  public:
    int starts = 0;
    void StartAction() override {
        AdditionalAction::StartAction();
        ++starts;
    }
};

class TapInputTest : public FlowTest {
  protected:
    // A controller in play with its camera at z = -10, a box with an action at x = -3 and a vehicle whose
    // child carries a box and an action at x = 3.
    void SetUp() override {
        FlowTest::SetUp();
        gc = MakeController();
        Frames(4);  // the controller's first frame goes to the main menu
        // Everything here survives the loads that the state changes start.
        stage = GameObject::Create("Stage");
        stage->SurviveLoads();
        GameObject* camGo = GameObject::Create("Camera", &stage->transform());
        camGo->transform().SetLocalPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
        gc->mainCamera = camGo->AddComponent<MainCamera>();
        // ScreenOf projects through the same camera, so a touch made from a world point lands on
        // the object at that point.
        TapController::Instance()->myCamera = cam;
        scenery = Box("Scenery", {-3, 0, 0}, &stage->transform())->AddComponent<CountingAction>();
        GameObject* vehicle = GameObject::Create("Vehicle", &stage->transform());
        vehicle->transform().SetLocalPosition({3, 0, 0});
        vehicle->AddComponent<Animal>();
        // The action sits on the child and the Animal on its parent, so a touch here hits a box
        // that has an action but belongs to a vehicle.
        vehicleChild = Box("Wheel", {0, 0, 0}, &vehicle->transform())->AddComponent<CountingAction>();
        // The menu level is removed at once and not at the end of a frame, so it is already gone
        // when PlayLvl runs.
        DestroyImmediate(&gc->mainMenuLevel->gameObject());
        gc->PlayLvl();  // the state becomes play at once
    }
    GameObject* Box(const char* name, Vec3 at, Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform().SetLocalPosition(at);
        // With this size the scenery spans x from -4 to -2 and the wheel from 2 to 4, so a touch
        // at the centre of one cannot hit the other.
        go->AddComponent<BoxCollider>()->size = {2, 2, 2};
        return go;
    }
    Vec2 ScreenOf(Vec3 world) { return cam->WorldToScreenPoint(world).xy(); }
    void Down(int id, Vec2 p) { Input::Enqueue({RawInput::Kind::Down, id, p}); }
    // A release carries no position; the finger's id alone says which touch ends.
    void Up(int id) { Input::Enqueue({RawInput::Kind::Up, id, {}}); }

    GameObject* stage = nullptr;
    GameController* gc = nullptr;
    Camera* cam = nullptr;
    CountingAction* scenery = nullptr;
    CountingAction* vehicleChild = nullptr;
};

}  // namespace

TEST_F(TapInputTest, ATouchOnSceneryStartsItsActionOnceAtTouchStart) {
    Down(0, ScreenOf({-3, 0, 0}));
    Frames(1);
    EXPECT_EQ(scenery->starts, 1);
    Frames(5);  // held: nothing more
    Up(0);
    Frames(1);
    EXPECT_EQ(scenery->starts, 1);
    EXPECT_TRUE(scenery->startAction());
    Down(0, ScreenOf({3, 0, 0}));
    Frames(1);
    EXPECT_EQ(vehicleChild->starts, 0) << "a vehicle's child starts nothing";
    // The touch did land, since the service recorded the vehicle. The zero above therefore comes
    // from the rule for vehicles and not from a miss.
    EXPECT_TRUE(TapController::Instance()->animal);
}

TEST_F(TapInputTest, TheServiceFollowsTwoFingersAndOnlyInPlay) {
    TapController* tap = TapController::Instance();
    Down(0, {10, 10});
    Down(1, {20, 10});
    // The third finger goes onto the scenery on purpose: if it were followed, its start would show
    // in the count below.
    Down(2, ScreenOf({-3, 0, 0}));
    Frames(1);
    EXPECT_EQ(tap->touchesList.size(), 2u);
    EXPECT_EQ(scenery->starts, 0) << "the third finger is ignored";
    Up(0);
    Up(1);
    Up(2);
    Frames(2);
    EXPECT_TRUE(tap->touchesList.empty());

    gc->ToMainMenuLvl();  // the main menu: nothing is tracked
    // In play this same point starts the scenery, as the first test shows, so only the changed
    // state can keep the count at 0.
    Down(0, ScreenOf({-3, 0, 0}));
    Frames(1);
    EXPECT_TRUE(tap->touchesList.empty());
    EXPECT_EQ(scenery->starts, 0);

    TapController::Instance()->myCamera.reset();
    EXPECT_EQ(tap->GetTappedPlanePos({0, 0, 0}), Vec3{}) << "no camera: the zero vector";
}

TEST_F(TapInputTest, TheInterfaceShieldsTouchesThatBeginOverIt) {
    GameObject* canvas = GameObject::Create("Canvas", &stage->transform());
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    panel->AddComponent<UiRect>()->SetSizeDelta({300, 300});
    panel->AddComponent<UiImage>();
    Vec2 overUi = panel->GetComponent<UiRect>()->screenRect().center();

    GameObject* trackers = GameObject::Create("Trackers", &stage->transform());
    auto* allowing = trackers->AddComponent<TouchLocalController>();
    auto* strict = trackers->AddComponent<TouchLocalController>();
    // The two trackers differ in this one flag, so any difference between their counts comes from
    // it.
    strict->isMenuTapAllowed = false;
    int allowingStarts = 0, strictStarts = 0;
    allowing->startTouchCallback = [&](TouchData&, Vec2) { ++allowingStarts; };
    strict->startTouchCallback = [&](TouchData&, Vec2) { ++strictStarts; };
    Frames(1);

    Down(0, overUi);
    Frames(1);
    EXPECT_EQ(allowingStarts, 1) << "menu taps allowed";
    EXPECT_EQ(strictStarts, 0) << "menu taps not allowed";
    Up(0);
    Frames(2);
    Down(0, {5, 5});
    Frames(1);
    EXPECT_EQ(strictStarts, 1) << "a touch beside the interface";

    // The service shields too: over the interface nothing starts.
    Up(0);
    Frames(2);
    GameObject* sceneryGo = &scenery->gameObject();
    // The anchored position is counted from the middle of the screen, hence the subtraction of
    // half its size. On a screen of 800 by 600, an object seen at (200, 300) needs the panel at
    // (-200, 0).
    panel->GetComponent<UiRect>()->SetAnchoredPosition(
        cam->WorldToScreenPoint(sceneryGo->transform().position()).xy() -
        Vec2{static_cast<float>(engine::Screen::width()) / 2,
             static_cast<float>(engine::Screen::height()) / 2});
    Down(0, ScreenOf({-3, 0, 0}));
    Frames(1);
    EXPECT_EQ(scenery->starts, 0);
}

TEST_F(TapInputTest, ATrackerWithoutItsOwnCameraUsesTheMainOne) {
    cam->gameObject().tag = "MainCamera";
    auto* tracker = GameObject::Create("Tracker", &stage->transform())->AddComponent<TouchLocalController>();
    EXPECT_EQ(tracker->GetCamera(), cam);
    // The screen point is made from (2, 1, 0), so the way back to the plane z = 0 has to give x =
    // 2 and y = 1 again, apart from rounding.
    Vec3 onPlane = tracker->GetScreenToSceneCoord({ScreenOf({2, 1, 0}).x, ScreenOf({2, 1, 0}).y, 0});
    EXPECT_NEAR(onPlane.x, 2, 1e-3);
    EXPECT_NEAR(onPlane.y, 1, 1e-3);
    // 370 lies one turn above the range 0 to 360 and comes back as 10, while -10 is already inside
    // -180 to 180 and stays as it is.
    EXPECT_FLOAT_EQ(normalise(370, 0, 360), 10);
    EXPECT_FLOAT_EQ(normalise(-10, -180, 180), -10);
}
