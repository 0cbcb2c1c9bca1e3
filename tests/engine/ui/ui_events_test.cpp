/*
 * Drives a button through raw touch input and checks which callbacks and states result. Touches
 * are queued with Input::Enqueue and take effect only as the engine is stepped, so the tests
 * queue, step frames and then read the counters the button's listeners raise. The pointer queries
 * are checked against the same held touches. The dispatcher can be stopped in two ways, by the
 * static input switch and by disabling the component, and both are covered.
 */
#include "engine/ui/ui_events.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"

using namespace engine;

namespace {

// A 1920 x 1080 canvas with one 200 x 200 button at (100..300, 100..300) that counts its callbacks.
struct ButtonWorld : testing::Test {
    ButtonWorld() {
        // With the screen at 1920 x 1080 the canvas scale is 1, so canvas units equal pixels and
        // touch positions can use the same numbers as the button's rectangle.
        Screen::Set(1920, 1080);
        dispatcher = GameObject::Create("EventDispatcher")->AddComponent<UiEventDispatcher>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("Button", &canvas->transform());
        auto* r = go->AddComponent<UiRect>();
        // Anchors and pivot at zero make the anchored position the button's lower-left corner,
        // measured from that of the canvas.
        r->SetAnchors({0, 0}, {0, 0});
        r->SetPivot({0, 0});
        r->SetAnchoredPosition({100, 100});
        r->SetSizeDelta({200, 200});
        image = go->AddComponent<UiImage>();
        button = go->AddComponent<UiButton>();
        button->onPress.AddListener([this] { ++presses; });
        button->onRelease.AddListener([this] { ++releases; });
        button->onClick.AddListener([this] { ++clicks; });
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
    }
    // Queues the down and the up together, before a frame runs, so both arrive in one batch. The
    // frames stepped afterwards let them be handled before the caller reads the counters.
    void Tap(Vec2 p, int finger = 0) {
        Input::Enqueue({RawInput::Kind::Down, finger, p});
        Input::Enqueue({RawInput::Kind::Up, finger, p});
        Frames(3);
    }

    // Declared first so that it is constructed before the constructor's body creates objects, and
    // destroyed after the other members.
    Engine engine;
    UiEventDispatcher* dispatcher;
    UiImage* image;
    UiButton* button;
    int presses = 0, releases = 0, clicks = 0;
};

}  // namespace

TEST_F(ButtonWorld, ATapOnTheButtonClicks) {
    Tap({200, 200});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 1);
    Tap({400, 200});  // beside it
    // The counters are not reset between taps: still 1 means that this tap added no click.
    EXPECT_EQ(clicks, 1);
    Tap({250, 150}, 3);  // any finger
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonWorld, PressIsReportedWhileHeldAndDraggingOffCancelsTheClick) {
    Input::Enqueue({RawInput::Kind::Down, 0, {200, 200}});
    // Stepping before the finger goes up makes the held state visible; with the up queued as well,
    // pressed() could not be seen as true here.
    Frames();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(releases, 0);
    Input::Enqueue({RawInput::Kind::Move, 0, {900, 900}});
    Input::Enqueue({RawInput::Kind::Up, 0, {900, 900}});
    Frames(2);
    // The press ends with a release even though the finger left the button; only the click depends
    // on where it goes up.
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->pressed());
}

TEST_F(ButtonWorld, NothingReactsWhileTheDispatcherIsOffOrTheButtonIsNotInteractable) {
    UiEventDispatcher::SetInputEnabled(false);
    EXPECT_FALSE(UiEventDispatcher::inputEnabled());
    Tap({200, 200});
    // None of the counters can go below zero, so a sum of 0 proves that each is 0.
    EXPECT_EQ(presses + releases + clicks, 0);
    UiEventDispatcher::SetInputEnabled(true);
    // Switching input off and on again leaves the same dispatcher current.
    EXPECT_EQ(UiEventDispatcher::current(), dispatcher);
    button->SetInteractable(false);
    Tap({200, 200});
    EXPECT_EQ(presses + releases + clicks, 0);
    button->SetInteractable(true);
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonWorld, SwitchingOffMidPressDropsThePress) {
    Input::Enqueue({RawInput::Kind::Down, 0, {200, 200}});
    Frames();
    dispatcher->SetEnabled(false);
    // The finger goes up while the dispatcher is disabled. After it is enabled again, neither this
    // up nor the earlier press may turn into a click, and the image must have lost its pressed
    // tint.
    Input::Enqueue({RawInput::Kind::Up, 0, {200, 200}});
    Frames(2);
    dispatcher->SetEnabled(true);
    Frames();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(image->stateTint, Color::White());
}

TEST_F(ButtonWorld, PointerOverInterface) {
    Input::Enqueue({RawInput::Kind::Down, 0, {150, 150}});
    Input::Enqueue({RawInput::Kind::Down, 2, {1500, 900}});
    Frames();
    // Without a finger number, one touch over the interface is enough: finger 0 is on the button
    // while finger 2 is on empty canvas.
    EXPECT_TRUE(UiEventDispatcher::IsPointerOverUi());
    EXPECT_TRUE(UiEventDispatcher::IsPointerOverUi(0));
    EXPECT_FALSE(UiEventDispatcher::IsPointerOverUi(2));
    EXPECT_FALSE(UiEventDispatcher::IsPointerOverUi(7));  // no such finger
    // The test holds with the dispatcher off too, and ignores graphics that are not touch targets.
    UiEventDispatcher::SetInputEnabled(false);
    EXPECT_TRUE(UiEventDispatcher::IsPointerOverUi(0));
    // Finger 0 has not moved and no frame is stepped, so the answer changes through this flag
    // alone.
    image->raycastTarget = false;
    EXPECT_FALSE(UiEventDispatcher::IsPointerOverUi(0));
}
