/*
 * Runs the menu overlays, the main menu's screens and the ways between menu and play scenes, by
 * pressing controls, letting frames pass and reading the state that results. Most tests build the
 * controller first, then the overlays, and let a few frames go by before they press anything.
 * Menus are found by id in a registry that GUIController and AbstractMenu share, while curtain,
 * fade and game state hang on the GameController. Frames stand for time at 60 a second, so the
 * frame counts are chosen to fall just before or just after a timed step.
 */
#include <nlohmann/json.hpp>

#include <functional>

#include "engine/anim/animation_player.hpp"
#include "engine/ui/ui_button.hpp"
#include "game/flow/Curtain.hpp"
#include "game/menu/ChangeBack.hpp"
#include "game/menu/GameMenu.hpp"
#include "game/menu/MainMenu.hpp"
#include "game/menu/MenuHolder.hpp"
#include "game/menu/SelectMenu.hpp"
#include "game/popups/ParentProtectionPopUp.hpp"
#include "game/sound/SoundDebugEnabler.hpp"
#include "tests/game/flow/ui_fixture.hpp"

namespace ui_test {

// Two overlays under the interface service, as the game's boot scene has them.
class MenusTest : public UiTest {
  protected:
    // Both are null until MakeMenus has run. The scene owns the objects, so the test never deletes
    // them.
    MainMenu* main = nullptr;
    GameMenu* game = nullptr;

    // Registers a builder for the scene and loads it at once, so main and game are set on return.
    // The load is additive to leave the controller's own scene in place.
    void MakeMenus() {
        SceneManager::Register("Gui", [this](Scene&) {
            GameObject* gui = GameObject::Create("GUIController");
            gui->AddComponent<GUIController>();
            main = GameObject::Create("MainMenu", &gui->transform())->AddComponent<MainMenu>();
            GameObject* g = GameObject::Create("GameMenu", &gui->transform());
            game = g->AddComponent<GameMenu>();
            GameObject* holder = GameObject::Create("Ring", &g->transform());
            // GameMenu gets its ring and its Next control by hand, as a scene file would wire
            // them; the pause and Next tests read both.
            game->circleIndicateHolder = holder;
            game->bindCircleForImage = holder->AddComponent<BindCircleForImage>();
            GameObject* next = GameObject::Create("Next", &g->transform());
            game->nextRun = next->AddComponent<UiRect>();
            // Only x is moved to the rest position, and y keeps its value. The Next test compares
            // x with the same constant.
            game->nextRun->SetAnchoredPosition({GameMenu::kNextRestX, game->nextRun->anchoredPosition().y});
        });
        SceneManager::LoadNow("Gui", LoadMode::Additive);
    }
};

TEST_F(MenusTest, ShowMenuHidesTheOthersOnlyWhenItsTargetIsRegistered) {
    MakeMenus();
    GUIController* gui = GUIController::Instance();
    gui->ShowMenu(MenuListID::MAIN, true);
    EXPECT_TRUE(main->gameObject().activeSelf());
    EXPECT_FALSE(game->gameObject().activeSelf());
    gui->ShowMenu(MenuListID::GAME, true);
    EXPECT_FALSE(main->gameObject().activeSelf());
    EXPECT_TRUE(game->gameObject().activeSelf());
    AbstractMenu::UnRegisterMenu(game);
    // MAIN is shown again without hiding others, then the missing GAME is asked for with hiding
    // on. The target has to be looked up before anything is hidden, or the player would be left
    // with no menu at all.
    gui->ShowMenu(MenuListID::MAIN, false);
    gui->ShowMenu(MenuListID::GAME, true);
    EXPECT_TRUE(main->gameObject().activeSelf()) << "an unregistered target changes nothing";
    EXPECT_EQ(gui->GetMenu(MenuListID::GAME), nullptr);
}

TEST_F(MenusTest, ASecondMenuWithATakenIdStaysOutAndItsDestructionRemovesTheEntry) {
    MakeMenus();
    GameObject* dup = GameObject::Create("Dup");
    auto* second = dup->AddComponent<MainMenu>();
    EXPECT_TRUE(Logged("AbstractMenu: Try to register menu, but type of it[MAIN] already registered"));
    EXPECT_EQ(AbstractMenu::GetMenu(MenuListID::MAIN), main);
    (void)second;
    // The entry is removed by id, not by object: destroying the second menu clears MAIN although
    // the entry pointed to the first, which still exists.
    DestroyImmediate(dup);
    EXPECT_EQ(AbstractMenu::GetMenu(MenuListID::MAIN), nullptr);
}

// The page number must arrive as an int32_t inside the std::any. Nothing at all, another type such
// as the string "2", or a number beyond the pages, like 9 with three pages, falls back to page 0.
TEST_F(MenusTest, AMenuHolderShowsThePageItsLoadAsksFor) {
    GameController* gc = MakeController();
    struct Case {
        std::any data;
        int shown;
    };
    const Case cases[] = {{std::any(int32_t{2}), 2},
                          {std::any(), 0},
                          {std::any(std::string("2")), 0},
                          {std::any(int32_t{9}), 0}};
    for (const Case& c : cases) {
        gc->sceneLoadData.customData = c.data;
        GameObject* go = GameObject::Create("Holder");
        // The object stays inactive while its pages are added, because the holder picks its page
        // when it wakes and needs the full list by then.
        go->SetActive(false);
        auto* holder = go->AddComponent<MenuHolder>();
        for (int i = 0; i < 3; ++i) holder->menu_gos.push_back(GameObject::Create("Page", &go->transform()));
        go->SetActive(true);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(holder->menu_gos[i]->activeSelf(), i == c.shown) << i;
        DestroyImmediate(go);
    }
}

TEST_F(MenusTest, ThePauseLockAsksForAHoldOfOneAndAHalfSeconds) {
    GameController* gc = MakeController();
    MakeMenus();
    Frames(3);
    PlayerInfo::Instance()->isPauseLocked = true;
    GUIController::Instance()->ShowMenu(MenuListID::GAME, true);
    Curtain* curtain = gc->curtain.get();
    ASSERT_TRUE(curtain);

    game->PauseDown();
    EXPECT_TRUE(game->circleIndicateHolder->activeSelf());
    // 45 frames are 0.75 s, half of the 1.5 s hold, so the ring stands at 0.5.
    Frames(45);
    EXPECT_NEAR(game->bindCircleForImage->value, 0.5f, 0.01f);
    Frames(39);  // 1.4 s
    // After 84 frames in all, just short of the 90 needed, letting go must empty the ring. The
    // next hold then counts from zero and takes its full 90 frames.
    game->PauseUp();
    EXPECT_EQ(game->bindCircleForImage->value, 0);
    EXPECT_FALSE(game->circleIndicateHolder->activeSelf());
    EXPECT_EQ(curtain->showType, Curtain::ShowType::SHOW_NONE) << "released early: nothing happens";

    game->PauseDown();
    Frames(90);
    EXPECT_EQ(curtain->showType, Curtain::ShowType::SHOW_IN) << "held 1.5 s: leaves";
    // The press ends by itself once the hold is complete; PauseUp has not been called here.
    EXPECT_FALSE(game->isPauseDownPress);
}

TEST_F(MenusTest, WithoutThePauseLockATapLeavesAtOnce) {
    GameController* gc = MakeController();
    MakeMenus();
    Frames(3);
    PlayerInfo::Instance()->isPauseLocked = false;
    // No frame passes between the press and the check, so the curtain has to start within
    // PauseDown itself, without waiting for PauseUp.
    game->PauseDown();
    EXPECT_EQ(gc->curtain->showType, Curtain::ShowType::SHOW_IN);
}

TEST_F(MenusTest, PlayPressWithoutALastSceneDoesNothing) {
    GameController* gc = MakeController();
    MakeMenus();
    Frames(3);
    // The last scene is what PlayPress without an argument would start. With none stored, both the
    // game state and the curtain must stay as they were.
    gc->lastScene.clear();
    main->PlayPress();
    EXPECT_EQ(gc->gameState(), GameState::GAME_MAIN_MENU);
    EXPECT_EQ(gc->curtain->showType, Curtain::ShowType::SHOW_NONE);
}

TEST_F(MenusTest, TheNextControlIsClearedAndStaysAtRestOutsidePlay) {
    MakeController();
    MakeMenus();
    Frames(3);
    GUIController::Instance()->ShowMenu(MenuListID::GAME, true);
    // Pins the state the test depends on: outside play a request for Next is void, so it is
    // cleared and the control does not move.
    ASSERT_EQ(GameController::Instance()->gameState(), GameState::GAME_MAIN_MENU);
    game->isNext = true;
    Frames(10);
    EXPECT_FALSE(game->isNext);
    EXPECT_NEAR(game->nextRun->anchoredPosition().x, GameMenu::kNextRestX, 1e-3);
}

TEST_F(MenusTest, GoToMainAsksTheGateOnTheMainScreenAndReturnsFromEveryOtherScreen) {
    GameController* gc = MakeController();
    PopUpController* popups = MakePopUps([](GameObject& go, PopUpController& c) {
        c.scenePopUps.push_back(
            GameObject::Create("ParrentProtection", &go.transform())->AddComponent<ParentProtectionPopUp>());
    });
    // Three seconds for the main menu to come up, since the helper is fetched from its level on
    // the next line.
    Frames(180);
    MainMenuHelper* helper = MainMenuLevel::Of(gc)->mainMenuHelper.get();
    for (const char* name : {"Main", "Cards", "FindSame", "Jigsaw"}) {
        GameObject* s = GameObject::Create(name, &helper->transform());
        // name is a plain character pointer; wrapping the literal in std::string compares the
        // letters and not two addresses.
        if (name == std::string("Main")) helper->mainMenuObject = s;
        if (name == std::string("Cards")) helper->cardMenuObject = s;
        if (name == std::string("FindSame")) helper->findSameMenuObject = s;
        if (name == std::string("Jigsaw")) helper->puzzleLevel = s;
    }
    for (int screen = 0; screen < 3; ++screen) {
        if (screen == 0) helper->ShowCard();
        if (screen == 1) helper->ShowFindSame();
        if (screen == 2) helper->ShowPuzzleLevel();
        helper->GoToMain();
        // Checked in the same frame: the gate belongs to the main screen only. The return itself
        // takes time, so the screen is read a second later.
        EXPECT_EQ(popups->Opened(), 0);
        Frames(60);
        EXPECT_EQ(helper->menuShow, MENUTYPE::MAIN) << screen;
        EXPECT_TRUE(helper->mainMenuObject->activeSelf()) << screen;
    }
    // On the main screen: the gate, and behind its right answer the quit confirmation.
    helper->GoToMain();
    ASSERT_EQ(popups->Opened(), 1);
    auto* gate = dynamic_cast<ParentProtectionPopUp*>(popups->openPopUps[0].get());
    ASSERT_TRUE(gate);
    // The right answer closes the gate and opens the quit dialog, so the number of open pop-ups is
    // one before and after, and only the name tells them apart.
    gate->PressNember(gate->checkValue);
    ASSERT_EQ(popups->Opened(), 1);
    EXPECT_EQ(popups->openPopUps[0]->gameObject().name, "Dialog");
}

// Both ways out of a play scene: the menu scene behind the curtain, then the main-menu load from its
// loaded callback, which opens the card screen.
TEST_F(MenusTest, LeavingAPlaySceneLoadsTheMenuSceneBehindTheCurtainThenTheCardScreen) {
    GameController* gc = MakeController();
    MakeMenus();
    for (bool fromMainMenu : {true, false}) {
        SCOPED_TRACE(fromMainMenu ? "MainMenu.ToMainMenuWithKids" : "GameMenu.OnMenu");
        // The second round starts on the card screen where the first one ended, so each round
        // enters the play scene afresh before leaving it.
        Frames(4);
        gc->StartLoadlevelWithCurtain(SceneLoadData("Play", nullptr));
        Frames(30);
        ASSERT_EQ(SceneManager::GetActiveScene()->name, "Play");
        ASSERT_FALSE(gc->mainMenuLevel);
        // Drops the load of the play scene, so that only the loads caused by leaving are counted
        // below.
        log.Clear();
        if (fromMainMenu)
            main->ToMainMenuWithKids();
        else
            game->OnMenu();
        Frames(240);
        std::vector<std::string> loads;
        for (const std::string& line : EventLog::Get().Lines()) {
            // With exceptions turned off, a line that is not JSON gives a discarded value, which
            // the is_object check then skips.
            auto e = nlohmann::json::parse(line, nullptr, false);
            if (e.is_object() && e.value("ev", "") == "scene" && e.value("action", "") == "loaded")
                loads.push_back(e.value("name", ""));
        }
        EXPECT_EQ(loads, (std::vector<std::string>{"0_MainMenu", "0_MainMenu"}));
        EXPECT_EQ(gc->gameState(), GameState::GAME_MAIN_MENU);
        ASSERT_TRUE(gc->mainMenuLevel);
        EXPECT_EQ(MainMenuLevel::Of(gc)->mainMenuHelper->menuShow, MENUTYPE::CARDS);
    }
}

// The main menu's two ways into a play scene: PlayPress fades in and out over the loaded scene,
// PlayPressNoFade only fades out; both then raise the curtain.
TEST_F(MenusTest, PlayPressFadesInAndOutAndPlayPressNoFadeOnlyOut) {
    GameController* gc = MakeController();
    MakeMenus();
    for (bool noFade : {false, true}) {
        SCOPED_TRACE(noFade ? "PlayPressNoFade" : "PlayPress");
        // The first round ends in the play scene, where there is no main menu level, so the second
        // round has to go back to the menu first.
        if (!gc->mainMenuLevel) gc->ToMainMenuLvl();
        Frames(60);
        ASSERT_TRUE(gc->mainMenuLevel);
        if (noFade)
            main->PlayPressNoFade("Play");
        else
            main->PlayPress("Play");
        EXPECT_EQ(main->level, "Play");
        EXPECT_EQ(gc->gameState(), GameState::GAME_PLAY);
        EXPECT_EQ(gc->curtain->showType, Curtain::ShowType::SHOW_IN) << "behind the curtain";
        // The first fade after the load shows which way the loaded callback went.
        int frames = 0;
        // Stops at the first frame with Play active and a fade running, because the direction of
        // that first fade is the only difference between the two ways. The limit of 120 frames
        // turns a load that never comes into a failed assertion instead of an endless loop.
        while (!(SceneManager::GetActiveScene()->name == "Play" && gc->fadePlane->IsFaded()) &&
               frames++ < 120)
            Frames(1);
        ASSERT_EQ(SceneManager::GetActiveScene()->name, "Play");
        // A fadeState of 1 is covering the screen and -1 is clearing it.
        EXPECT_EQ(gc->fadePlane->fadeState, noFade ? -1 : 1);
        Frames(90);
        EXPECT_FALSE(gc->fadePlane->IsFaded());
        for (auto& piece : gc->curtain->curtainAnims)
            EXPECT_EQ(piece->transform().localPosition(), piece->hideLocalPoint) << "the curtain is raised";
    }
}

TEST_F(MenusTest, GoToCardsSwitchesWhileCoveredAndGoToCardsInstrantlyAtOnce) {
    GameController* gc = MakeController();
    Frames(180);
    MainMenuHelper* helper = MainMenuLevel::Of(gc)->mainMenuHelper.get();
    helper->mainMenuObject = GameObject::Create("Main", &helper->transform());
    helper->cardMenuObject = GameObject::Create("Cards", &helper->transform());
    FadePlane* fade = gc->fadePlane.get();
    helper->ShowMain();

    helper->GoToCards();
    EXPECT_EQ(fade->fadeState, 1);
    // The switch has to wait for full cover: after 10 frames the old screen is still there, after
    // 25 the new one is shown and the fade is clearing.
    Frames(10);
    EXPECT_EQ(helper->menuShow, MENUTYPE::MAIN) << "not before the screen is covered";
    Frames(15);
    EXPECT_EQ(helper->menuShow, MENUTYPE::CARDS);
    EXPECT_TRUE(helper->cardMenuObject->activeSelf());
    EXPECT_FALSE(helper->mainMenuObject->activeSelf());
    EXPECT_EQ(fade->fadeState, -1) << "clearing again";

    helper->ShowMain();
    // Lets the clearing fade run out, so that the fade seen next can only come from
    // GoToCardsInstrantly's counterpart called below.
    Frames(40);
    ASSERT_FALSE(fade->IsFaded());
    helper->GoToCardsInstrantly();
    EXPECT_EQ(helper->menuShow, MENUTYPE::CARDS) << "at once";
    EXPECT_TRUE(helper->cardMenuObject->activeSelf());
    EXPECT_EQ(fade->fadeState, -1) << "from fully covered, fading out";
    // Time zero means the fade has only just been started, within the call itself.
    EXPECT_FLOAT_EQ(fade->time, 0);
}

TEST_F(MenusTest, TheSoundReloadHoldsTheShownDebugButtonsForAboutASecond) {
    MakeController();
    MakeMenus();
    Frames(3);
    GUIController::Instance()->ShowMenu(MenuListID::GAME, true);
    // Adding SoundDebugEnabler deactivates the object, so the button is returned hidden and a test
    // that wants it visible has to activate it.
    auto debugButton = [this](const char* name) {
        GameObject* go = GameObject::Create(name, &game->transform());
        auto* button = go->AddComponent<UiButton>();
        go->AddComponent<SoundDebugEnabler>();
        return button;
    };
    UiButton* shown = debugButton("ReloadSounds");
    UiButton* hidden = debugButton("HiddenReload");
    EXPECT_FALSE(shown->gameObject().activeSelf()) << "debug controls hide themselves";
    shown->gameObject().SetActive(true);  // as a debug build would show it
    log.Clear();

    game->Reload();
    EXPECT_FALSE(shown->interactable());
    EXPECT_TRUE(hidden->interactable()) << "only active controls are held";
    EXPECT_TRUE(Logged("no sound catalogue")) << "the catalogue is read again at once";
    // The hold is 0.1 s plus 1 s, about 66 frames: at 60 the button is still held, at 70 it is
    // free again.
    Frames(60);
    EXPECT_FALSE(shown->interactable()) << "0.1 s, the disk reload, then 1 s";
    Frames(10);
    EXPECT_TRUE(shown->interactable());
}

TEST_F(MenusTest, APanelWithoutAClipPlayerShowsAndHidesAtOnceAndOneWithAPlayerLeavesItToTheClips) {
    GameObject* plain = GameObject::Create("Plain");
    plain->SetActive(false);
    auto* menu = plain->AddComponent<SelectMenu>();
    menu->ShowUp();
    EXPECT_TRUE(plain->activeSelf()) << "no player: activated at once";
    EXPECT_FALSE(menu->menuAnimations);
    menu->HideUp();
    EXPECT_FALSE(plain->activeSelf());

    GameObject* animated = GameObject::Create("Animated");
    auto* anim = animated->AddComponent<AnimationPlayer>();
    // The menu starts its clips by name, so they must be called ShowUp and HideUp. The player is
    // added before SelectMenu, which picks it up from its own object.
    anim->AddClip(std::make_shared<AnimationClip>("ShowUp", 0.5f));
    anim->AddClip(std::make_shared<AnimationClip>("HideUp", 0.5f));
    auto* withClips = animated->AddComponent<SelectMenu>();
    ASSERT_EQ(withClips->menuAnimations.get(), anim);
    withClips->HideUp();
    EXPECT_TRUE(anim->IsPlaying("HideUp"));
    EXPECT_TRUE(animated->activeSelf()) << "the clip decides, not the menu";
}

TEST_F(MenusTest, ConsecutiveScenesAlternateTheirBackgrounds) {
    // The first object is destroyed before the second exists, so the choice of background has to
    // be remembered outside the component.
    for (bool firstShown : {true, false}) {
        GameObject* go = GameObject::Create("Scene");
        // Both backgrounds must be set before ChangeBack wakes and picks one, so the object is
        // activated only afterwards.
        go->SetActive(false);
        auto* change = go->AddComponent<ChangeBack>();
        change->back1 = GameObject::Create("Back1", &go->transform());
        change->back2 = GameObject::Create("Back2", &go->transform());
        go->SetActive(true);
        EXPECT_EQ(change->back1->activeSelf(), firstShown);
        EXPECT_EQ(change->back2->activeSelf(), !firstShown);
        DestroyImmediate(go);
    }
}

}  // namespace ui_test
