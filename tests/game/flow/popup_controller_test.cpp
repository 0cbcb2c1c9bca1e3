/*
 * Checks how pop-ups are requested by name, stacked, closed and destroyed, and how the back key
 * works on that stack. A request either builds a fresh copy from a template, destroyed after
 * closing, or brings back a retained pop-up that closing merely hides. Closing takes a pop-up off
 * the controller's stack at once, while its closing clip and the fade of the shared backdrop run
 * on over later frames, so the tests step frames before they look at those results. With the stack
 * empty, the back key leads to the quit question on the main screen.
 */
#include "engine/anim/animation_player.hpp"
#include "engine/platform/application.hpp"
#include "game/flow/FadePlane.hpp"
#include "tests/game/flow/ui_fixture.hpp"

namespace ui_test {

TEST_F(UiTest, ACreatedPopUpIsDestroyedOnCloseAndTheNextRequestMakesAFreshCopy) {
    PopUpController* c = MakePopUps();
    PopUp* first = c->ShowPopUp("Dialog", true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().name, "Dialog");
    EXPECT_EQ(&first->transform().parent()->gameObject(), &c->gameObject());
    EXPECT_TRUE(first->IsShowed());
    EXPECT_EQ(c->Opened(), 1);
    // A Ref turns false once its object is destroyed, which a bare pointer cannot show.
    Ref<PopUp> ref(first);
    EXPECT_TRUE(first->Close());
    EXPECT_FALSE(first->Close());
    Frames(1);
    EXPECT_FALSE(ref) << "destroyed after closing";
    PopUp* second = c->ShowPopUp("Dialog", true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->gameObject().name, "Dialog");
    EXPECT_EQ(c->ShowPopUp("Nothing", true), nullptr);
}

TEST_F(UiTest, ACreatedPopUpWithAClosingClipIsDestroyedOnlyWhenTheClipHasPlayed) {
    Resources::RegisterTemplate("T/Animated", [](GameObject& root) {
        root.AddComponent<DefaultPopUp>();
        auto* anim = root.AddComponent<AnimationPlayer>();
        // At 60 frames a second the half-second clip takes 30 frames: 27 frames are 0.45 s, still
        // playing, and the 6 after them reach 0.55 s, past its end.
        anim->AddClip(std::make_shared<AnimationClip>("Close", 0.5f));
    });
    PopUpController* c =
        MakePopUps([](GameObject&, PopUpController& pc) { pc.popUpTemplates.push_back("T/Animated"); });
    PopUp* first = c->ShowPopUp("Animated", true);
    ASSERT_TRUE(first);
    Ref<PopUp> ref(first);
    const ObjectId firstId = first->id();  // its address may be the next copy's once it is freed
    bool closed = false;
    first->closeCallback = [&] { closed = true; };
    EXPECT_TRUE(first->Close());
    EXPECT_EQ(c->Opened(), 0) << "out of the stack at once";
    Frames(27);  // 0.45 s
    EXPECT_TRUE(ref) << "still playing its closing clip";
    EXPECT_FALSE(closed);
    Frames(6);
    EXPECT_TRUE(closed);
    Frames(1);
    EXPECT_FALSE(ref) << "destroyed after the clip";
    PopUp* second = c->ShowPopUp("Animated", true);
    ASSERT_TRUE(second);
    EXPECT_NE(second->id(), firstId) << "a fresh copy";
    EXPECT_EQ(second->gameObject().name, "Animated");
}

TEST_F(UiTest, ARetainedPopUpIsReusedAndADoubleRequestNeitherReopensNorStacksItTwice) {
    PopUpController* c = MakePopUps();
    PopUp* kept = c->ShowPopUp("Kept", true);
    ASSERT_TRUE(kept);
    int opens = 0;
    kept->openCallback = [&] { ++opens; };
    kept->okBtnCallback = [] {};
    // The backdrop is cleared while the pop-up stays open, so that the repeated request has
    // something visible to do: darken it again without opening the pop-up a second time.
    Backdrop()->FadeOut();
    Frames(30);
    ASSERT_EQ(Backdrop()->fadeState, 0);
    EXPECT_EQ(c->ShowPopUp("Kept", true), kept);
    EXPECT_EQ(Backdrop()->fadeState, 1) << "darkened again";
    EXPECT_EQ(c->Opened(), 1);
    EXPECT_EQ(opens, 0) << "not opened again";
    EXPECT_FALSE(kept->okBtnCallback) << "callbacks cleared";
    kept->Close();
    Frames(1);
    ASSERT_TRUE(Ref<PopUp>(kept)) << "retained";
    EXPECT_FALSE(kept->gameObject().activeSelf());
    EXPECT_EQ(c->ShowPopUp("Kept", true), kept);
    EXPECT_TRUE(kept->gameObject().activeSelf());
}

TEST_F(UiTest, ScenePopUpsStartHiddenAndRetainedAndTheSecondOfOneNameIsLeftOut) {
    PopUpController* c = MakePopUps([](GameObject& go, PopUpController& pc) {
        for (int i = 0; i < 2; ++i) {
            GameObject* p = GameObject::Create("Same", &go.transform());
            pc.scenePopUps.push_back(p->AddComponent<PopUp>());
        }
    });
    EXPECT_TRUE(Logged("two scene pop-ups are named"));
    PopUp* first = c->scenePopUps[0].get();
    EXPECT_TRUE(first->IsDontDelete());
    EXPECT_FALSE(first->gameObject().activeSelf());
    // The first of the two equal names was kept, so a request finds that one and builds no copy.
    EXPECT_EQ(c->ShowPopUp("Same", true), first);
}

TEST_F(UiTest, TwoCopiesOfACreatedPopUpCanBeOpenAtOnce) {
    PopUpController* c = MakePopUps();
    PopUp* a = c->ShowPopUp("Dialog", true);
    PopUp* b = c->ShowPopUp("Dialog", true);
    EXPECT_NE(a, b);
    EXPECT_EQ(c->Opened(), 2);
}

TEST_F(UiTest, TheBackKeyClosesOnlyTheFrontPopUp) {
    PopUpController* c = MakePopUps();
    PopUp* older = c->ShowPopUp("Kept", true);
    PopUp* newer = c->ShowPopUp("Dialog", true);
    bool closedCallback = false;
    newer->closeCallback = [&] { closedCallback = true; };
    Back();
    EXPECT_TRUE(closedCallback);
    EXPECT_EQ(c->Opened(), 1);
    EXPECT_TRUE(older->IsShowed());
    Back();
    EXPECT_EQ(c->Opened(), 0);
}

TEST_F(UiTest, ClosingOneOfTwoPopUpsFadesTheBackdropOutWhileTheOtherStaysOpen) {
    PopUpController* c = MakePopUps();
    PopUp* older = c->ShowPopUp("Kept", true);
    PopUp* newer = c->ShowPopUp("Dialog", true);
    Frames(30);
    ASSERT_EQ(Backdrop()->fadeState, 1);
    newer->Close();
    // The fade-out starts although one pop-up is still open. IsFaded stays true while the fade
    // runs and turns false when it has ended.
    EXPECT_EQ(Backdrop()->fadeState, -1);
    EXPECT_TRUE(c->IsFaded());
    Frames(30);
    EXPECT_FALSE(c->IsFaded());
    EXPECT_TRUE(older->IsShowed());
    EXPECT_EQ(c->Opened(), 1);
}

TEST_F(UiTest, ButtonsPreferTheCallbackThenTheBoundHandlersThenClose) {
    PopUpController* c = MakePopUps();
    PopUp* p = c->ShowPopUp("Kept", true);
    int handler = 0;
    p->okBtnCallbackTriger.AddListener([&](const BaseEventData&) { ++handler; });
    int callback = 0;
    p->okBtnCallback = [&] { ++callback; };
    p->OkBtnPress();
    EXPECT_EQ(callback, 1);
    EXPECT_EQ(handler, 0);
    // Taking the callback away uncovers the bound handler. Running either one leaves the pop-up
    // open; the automatic close happens when neither is set.
    p->okBtnCallback = nullptr;
    p->OkBtnPress();
    EXPECT_EQ(handler, 1);
    EXPECT_TRUE(p->IsShowed());
    p->CancelBtnPress();  // nothing bound: closes
    EXPECT_FALSE(p->IsShowed());
}

TEST_F(UiTest, OkOnTheQuitConfirmationClosesEveryPopUpAndQuits) {
    MakeController();
    PopUpController* c = MakePopUps();
    c->ShowPopUp("Kept", true);
    c->ShowAppQuitPopUp();
    ASSERT_EQ(c->Opened(), 2);
    // The quit question was opened last, so it is at the back of the list. The cast is needed to
    // reach contentText.
    auto* quit = dynamic_cast<DefaultPopUp*>(c->openPopUps.back().get());
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->contentText->text, "POPUP_QUIT_GAME_CONFIRM");  // no table: the key, upper case
    EXPECT_FALSE(Application::quitRequested());
    quit->OkBtnPress();
    EXPECT_EQ(c->Opened(), 0);
    EXPECT_TRUE(Application::quitRequested());
    // The flag lives in global state and would otherwise still be set in the tests that follow.
    Application::state().quitRequested = false;
}

TEST_F(UiTest, TheBackKeyWithoutPopUpsAsksForQuittingOnlyOnTheMainScreen) {
    GameController* gc = MakeController();
    PopUpController* c = MakePopUps();
    Frames(180);  // past the main menu's opening fade
    ASSERT_TRUE(gc->mainMenuLevel);
    MainMenuHelper* helper = MainMenuLevel::Of(gc)->mainMenuHelper.get();
    helper->menuShow = MENUTYPE::CARDS;
    Back();
    EXPECT_EQ(c->Opened(), 0);
    // Nothing but menuShow changes between the two key presses, so the quit question depends on
    // it.
    helper->menuShow = MENUTYPE::MAIN;
    Back();
    EXPECT_EQ(c->Opened(), 1);
}

TEST_F(UiTest, TheBackKeyOffersNoQuitQuestionOnTheCardTabletOrInAPlayScene) {
    GameController* gc = MakeController();
    PopUpController* c = MakePopUps();
    Frames(180);
    ASSERT_TRUE(gc->mainMenuLevel);
    MainMenuHelper* helper = MainMenuLevel::Of(gc)->mainMenuHelper.get();
    // Gives ShowCard an object to show. The tablet is opened through that call instead of writing
    // menuShow directly as the test above does.
    helper->cardMenuObject = GameObject::Create("Cards", &helper->transform());
    helper->ShowCard();
    Frames(1);
    Back();
    EXPECT_EQ(c->Opened(), 0) << "the card tablet";

    gc->StartLoadlevelWithCurtain(SceneLoadData("Play", nullptr));
    // Time for the curtain to close and the scene to load. The load destroys the main-menu level,
    // so the back key finds no main screen to ask from.
    Frames(30);
    ASSERT_EQ(SceneManager::GetActiveScene()->name, "Play");
    ASSERT_FALSE(gc->mainMenuLevel);
    Back();
    EXPECT_EQ(c->Opened(), 0) << "a play scene";
}

}  // namespace ui_test
