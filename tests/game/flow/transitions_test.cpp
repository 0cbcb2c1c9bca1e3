/*
 * Checks the moving covers between screens: the curtain, the fade plane and the vehicle that peeks
 * in from the side, together with the main-menu level object that clears the fade. Each is started
 * by a call and then advanced by frames, and the tests look at the moment its callback runs, at
 * the state it is left in and at what happens when a second request arrives too early. Frames are
 * a sixtieth of a second, so a duration of 0.25 s means 15 of them. The fade also switches the
 * interface dispatcher, which is why input is checked along with it.
 */
#include "tests/game/flow/flow_fixture.hpp"

using namespace flow_test;

namespace {
// A bare curtain of two pieces 10 units apart, moving one unit a frame.
Curtain* MakeCurtain() {
    Resources::Create("Test/Curtain");
    return FindFirst<Curtain>();
}
// One piece stands for the curtain: -10 is fully open and 0 is closed.
float PieceX(Curtain* c) {
    return c->curtainAnims[0]->transform().localPosition().x;
}
}  // namespace

TEST_F(FlowTest, ShowInOutRunsTheEndActionClosedWhileThePiecesAlreadyGoBack) {
    Curtain* c = MakeCurtain();
    std::vector<std::string> seen;
    // The action records what it sees at the moment it runs: the piece has already been told to go
    // back but has not moved yet, so the screen is still covered.
    c->ShowInOut(
        [&](SceneLoadData d) {
            seen.push_back(d.levelName);
            seen.push_back(c->curtainAnims[0]->state == CurtainAnim::State::HIDE ? "opening" : "not opening");
            seen.push_back(PieceX(c) == 0.0f ? "closed" : "not closed");
        },
        SceneLoadData("Next", nullptr));
    // Ten frames close the curtain and ten more open it, so 12 and then 24 frames leave a little
    // room after each end.
    Frames(12);
    EXPECT_EQ(seen, (std::vector<std::string>{"Next", "opening", "closed"}));
    Frames(12);
    EXPECT_FLOAT_EQ(PieceX(c), -10.0f);
}

TEST_F(FlowTest, RequestsWithoutEndActionCanBeOverriddenButOthersAreRefused) {
    Curtain* c = MakeCurtain();
    // Without an end action nobody waits for the result, so showType is back at SHOW_NONE while
    // the pieces are still moving, and the next request is accepted.
    c->ShowUp(nullptr);
    Frames(4);
    EXPECT_EQ(c->showType, Curtain::ShowType::SHOW_NONE);
    float mid = PieceX(c);
    EXPECT_GT(mid, -10.0f);
    c->HideUp(nullptr);  // turns back from where it is
    Frames(1);
    EXPECT_LT(PieceX(c), mid);

    // The two actions add different amounts: 1 means that only the first ran, 100 only the second
    // and 101 both.
    int ends = 0;
    c->ShowUp([&](SceneLoadData) { ++ends; });
    c->HideUp([&](SceneLoadData) { ends += 100; });
    EXPECT_TRUE(Logged("Curtain : try to change state, but prev state not ended"));
    Frames(12);
    EXPECT_EQ(ends, 1) << "the running request finished as planned";
    EXPECT_FLOAT_EQ(PieceX(c), 0.0f);
}

TEST_F(FlowTest, FadeInOutCallsBackCoveredThenClearsAndSwitchesInputBack) {
    GameObject* events = GameObject::Create("Events");
    auto* dispatcher = events->AddComponent<UiEventDispatcher>();
    GameObject* go = GameObject::Create("Fade");
    auto* img = go->AddComponent<UiImage>();
    auto* fade = go->AddComponent<FadePlane>();
    fade->fadeDuration = 0.25f;  // 15 frames
    // No alpha can be -1, so a negative value means that the callback has not run.
    float alphaAtCallback = -1;
    fade->FadeInOut([&] { alphaAtCallback = img->color.a; });
    EXPECT_TRUE(fade->IsFaded());
    EXPECT_FALSE(dispatcher->enabled()) << "interface input off from the start of the fade-in";
    Frames(14);
    EXPECT_FALSE(dispatcher->enabled());
    EXPECT_LT(alphaAtCallback, 0) << "not yet covered";
    Frames(1);
    EXPECT_FLOAT_EQ(alphaAtCallback, 1.0f);
    EXPECT_TRUE(dispatcher->enabled());
    EXPECT_EQ(fade->fadeState, -1) << "fading out by itself";
    Frames(15);
    EXPECT_EQ(fade->fadeState, 0);
    EXPECT_FALSE(go->activeSelf()) << "deactivated after the fade-out";

    // Two fade-ins in a row: the second finds the dispatcher already off and still switches it back on.
    fade->FadeIn(nullptr);
    fade->FadeIn(nullptr);
    Frames(16);
    EXPECT_TRUE(dispatcher->enabled());

    // This fade-in has a callback that is still owed, unlike the two before it, so the FadeOut
    // that follows is reported in the log.
    fade->FadeIn([] {});
    fade->FadeOut(nullptr);
    EXPECT_TRUE(Logged("Call FadeIn, but fadeCallback not called yet"));
    fade->FadeInInstantly();
    EXPECT_FLOAT_EQ(img->color.a, 1.0f);
    // IsFaded is false here although the plane is opaque, and it was true at the very start of the
    // fade-in above. It must not be read as "the screen is covered".
    EXPECT_FALSE(fade->IsFaded());
}

TEST_F(FlowTest, ThePeekingVehicleIsPushedAsideAndGlidesBack) {
    GameObject* go = GameObject::Create("Peek");
    auto* peek = go->AddComponent<HideAnimal>();
    peek->StartShowing();
    for (int i = 0; i < 3; ++i) peek->HideMe();
    EXPECT_EQ(peek->state, HideAnimal::State::SHOW_LITTLE);
    EXPECT_FLOAT_EQ(peek->totalHideShiftLocalPoint.x, 15.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(peek->totalHideShiftLocalPoint.x, 15.0f * 0.95f) << "decays while it glides";
    // The step is taken before the shift decays: 1.5 is a tenth of 15, while a tenth of the
    // decayed 14.25 would be 1.425.
    EXPECT_NEAR(go->transform().localPosition().x, 1.5f, 1e-5);
    Frames(60 * 3);
    EXPECT_EQ(peek->state, HideAnimal::State::SHOW) << "back after afterTapDelay";

    peek->hideLocalPoint = {-20, 0, 0};
    peek->StopShowing();
    Frames(200);
    EXPECT_FALSE(go->activeSelf()) << "gone once within 5 units of its hiding place";
}

// The first-start flag is static, so it outlives the level object that clears it, and the next one
// finds it already false.
TEST_F(FlowTest, OnlyTheFirstMainMenuLevelObjectUncovers) {
    GameController* gc = MakeController();
    GameObject* fadeGo = &gc->fadePlane->gameObject();
    fadeGo->AddComponent<UiImage>();
    Frames(4);  // the first main-menu load: its level object starts
    EXPECT_EQ(gc->fadePlane->fadeState, -1) << "the first one fades out";
    EXPECT_FALSE(MainMenuLevel::isFirstStart);
    DestroyImmediate(&gc->mainMenuLevel->gameObject());
    gc->ToMainMenuLvl();
    Frames(4);
    EXPECT_EQ(gc->fadePlane->fadeState, 0);
    // A finished fade-out deactivates its object, so an active object in state 0 is a plane that
    // still covers.
    EXPECT_TRUE(fadeGo->activeSelf()) << "later ones stay covered";
}

TEST_F(FlowTest, ATapOnThePeekingVehicleOnACanvasPushesItAside) {
    TapController::Instance();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* peek = GameObject::Create("Peek", &canvas->transform());
    auto* rect = peek->AddComponent<UiRect>();
    rect->SetSizeDelta({400, 300});
    peek->AddComponent<UiImage>();
    GameObject* area = GameObject::Create("TapArea", &peek->transform());
    // The touch lands on this transparent child, while the tracker and the peeking vehicle sit on
    // its parent.
    area->AddComponent<UiRect>()->Stretch();
    area->AddComponent<UiImage>()->color = Color::Clear();
    auto* tracker = peek->AddComponent<TouchLocalController>();
    auto* hide = peek->AddComponent<HideAnimal>();
    hide->touchLocalController = tracker;
    hide->hideShiftLocalPoint = {260, 0, 0};
    hide->StartShowing();
    Frames(1);
    Vec2 centre = area->GetComponent<UiRect>()->screenRect().center();
    Input::Enqueue({RawInput::Kind::Down, 0, centre});
    Frames(1);
    EXPECT_GT(hide->totalHideShiftLocalPoint.x, 200.0f);
    EXPECT_EQ(hide->state, HideAnimal::State::SHOW_LITTLE);
    Input::Enqueue({RawInput::Kind::Up, 0, centre});
    Input::Enqueue({RawInput::Kind::Down, 0, {5, 5}});  // beside it: nothing
    Frames(3);
    // One push of 260 only shrinks from frame to frame. A second push would have lifted the shift
    // above 260 again, so this shows that the touch beside the vehicle did nothing.
    EXPECT_LT(hide->totalHideShiftLocalPoint.x, 260.0f);
}

TEST_F(FlowTest, FadeOutDelayedWaitsThenClearsAndALaterCallReplacesThePendingOne) {
    GameObject* go = GameObject::Create("Fade");
    auto* img = go->AddComponent<UiImage>();
    auto* fade = go->AddComponent<FadePlane>();
    fade->fadeDuration = 0.25f;
    fade->FadeInInstantly();
    fade->FadeOutDelayed(0.5f);
    fade->FadeOutDelayed(1.0f);  // the first timer is cancelled
    // The first delay would have ended after 30 frames and the second ends after 60, so at 45 only
    // a timer that was not cancelled could have started the fade-out.
    Frames(45);                  // 0.75 s
    EXPECT_EQ(fade->fadeState, 0) << "still covered: only the later delay counts";
    EXPECT_FLOAT_EQ(img->color.a, 1.0f);
    Frames(16);  // past 1 s
    EXPECT_EQ(fade->fadeState, -1) << "fading out";
    Frames(16);
    EXPECT_FALSE(go->activeSelf()) << "clear and put away";
}
