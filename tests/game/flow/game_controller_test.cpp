#include "content/tables/Vehicles.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "game/flow/TransitionGate.hpp"
#include "tests/game/flow/flow_fixture.hpp"

using namespace flow_test;

namespace {
// The order is scrambled, but each card's puzzle count stays tied to its vehicle: 4 + i, so 13 for
// vehicle 9. After the reordering, position i must give 4 + i again, which proves that whole cards
// moved and not only their names.
std::vector<CardInfo> Shuffled() {
    std::vector<CardInfo> t;
    for (int i : {9, 3, 15, 0, 12, 6, 1, 14, 4, 11, 7, 2, 13, 8, 5, 10}) {
        CardInfo c;
        c.name = content::VehicleName(i);
        c.puzzles = 4 + i;
        t.push_back(c);
    }
    return t;
}
}  // namespace

TEST_F(FlowTest, TheTableIsReorderedByNameAndIndexed) {
    GameController* gc = MakeController(Shuffled(), content::VehicleNames());
    ASSERT_TRUE(gc);
    ASSERT_EQ(gc->GetAnimalCount(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(gc->GetAnimalName(i), content::VehicleName(i));
        EXPECT_EQ(gc->puzzlesForAnimal[static_cast<size_t>(i)].index, i);
        EXPECT_EQ(gc->GetAnimalPuzzlesCount(i), 4 + i);
    }
    EXPECT_EQ(gc->GetAnimalName(3), "Plane");
    EXPECT_EQ(gc->puzzlesForAnimalByName.at("Train").index, 15);
    EXPECT_EQ(gc->gameState(), GameState::NONE);
    EXPECT_TRUE(gc->curtain) << "the curtain is made from its template";
    EXPECT_EQ(gc->curtain->transform().parent(), &gc->transform());
    EXPECT_TRUE(Logged("screenSize="));
    // An unknown name lands at index 0 (here in place of the taxi, listed fourth).
    std::vector<CardInfo> odd = Shuffled();
    odd[3].name = "Spaceship";
    EXPECT_EQ(GameController::ReorderByName(odd, content::VehicleNames())[0].name, "Spaceship");
    EXPECT_EQ(GameController::ReorderByName(odd, {})[3].name, "Spaceship")
        << "no names: the table's own order";
}

TEST_F(FlowTest, MainMenuLoadsMakeOneLevelObjectAndIgnoreRequestsWhileItExists) {
    GameController* gc = MakeController(Shuffled(), content::VehicleNames());
    Frames(1);  // first frame: ToMainMenuLvl
    EXPECT_EQ(gc->gameState(), GameState::GAME_MAIN_MENU);
    ASSERT_TRUE(gc->mainMenuLevel);
    EXPECT_FALSE(GUIController::Instance()->eventSystem) << "no dispatcher given to the interface service";
    Frames(3);
    EXPECT_TRUE(SceneManager::GetSceneByName("0_MainMenu"));
    MenuLevel* first = gc->mainMenuLevel.get();
    PlayerInfo::Instance()->lvl = 7;
    EventLog::Get().ClearCaptured();
    gc->ToMainMenuLvl();
    EXPECT_EQ(static_cast<int>(PlayerInfo::Instance()->lvl), 0);
    EXPECT_EQ(static_cast<int>(PlayerInfo::Instance()->lastLvl), 7);
    Frames(3);
    EXPECT_EQ(gc->mainMenuLevel.get(), first) << "no second level object";
    EXPECT_FALSE(Logged("\"action\":\"load\"")) << "nothing was loaded";
}

TEST_F(FlowTest, NamedLoadsDestroyTheLevelObjectAndPlayLvlClamps) {
    GameController* gc = MakeController(Shuffled(), content::VehicleNames());
    Frames(4);
    ASSERT_TRUE(gc->mainMenuLevel);
    bool loaded = false;
    gc->StartLoadlevel(SceneLoadData("Play", [&] { loaded = true; }));
    EXPECT_FALSE(gc->mainMenuLevel) << "destroyed at once";
    EXPECT_TRUE(SceneLoadData::isLevelLoading);
    EXPECT_FALSE(gc->eventSystem->enabled()) << "interface input off while loading";
    gc->StartLoadlevel(SceneLoadData("Play", nullptr));
    EXPECT_TRUE(Logged("Error, level[Play] loading, but you try to load next level[Play]"));
    Frames(4);
    EXPECT_FALSE(loaded) << "the second request replaced the first, callback and all";
    EXPECT_FALSE(SceneLoadData::isLevelLoading);
    EXPECT_TRUE(gc->eventSystem->enabled());

    struct Case {
        int next, expected;
    };
    for (Case c : {Case{0, 1}, Case{40, 15}, Case{7, 7}}) {
        gc->mainMenuLevel.reset();
        PlayerInfo::Instance()->nextLvl = c.next;
        gc->PlayLvl();
        EXPECT_EQ(static_cast<int>(PlayerInfo::Instance()->lvl), c.expected) << c.next;
        EXPECT_EQ(gc->gameState(), GameState::GAME_PLAY);
        Frames(4);
        if (MenuLevel* l = gc->mainMenuLevel.get()) DestroyImmediate(&l->gameObject());
    }
}

TEST_F(FlowTest, TheGameMenuShowsTheSidePanelOnWideScreensOnly) {
    GameController* gc = MakeController(Shuffled(), content::VehicleNames());
    Frames(4);
    for (float size : {3.01f, 3.02f}) {
        if (MenuLevel* l = gc->mainMenuLevel.get()) DestroyImmediate(&l->gameObject());
        gc->hideSide->SetActive(false);
        gc->screenSize = size;
        gc->PlayLvl();  // its callback is ShowGameMenu
        Frames(4);
        EXPECT_EQ(gc->hideSide->activeSelf(), size >= 3.02f) << size;
    }
}

TEST_F(FlowTest, TheCurtainLoadClosesFirstThenLoads) {
    GameController* gc = MakeController(Shuffled(), content::VehicleNames());
    Frames(4);
    Curtain* curtain = gc->curtain.get();
    bool loaded = false;
    gc->StartLoadlevelWithCurtain(SceneLoadData("Play", [&] { loaded = true; }));
    // The state follows the requested scene name as soon as the request is taken, long before the
    // scene itself changes.
    EXPECT_EQ(gc->gameState(), GameState::GAME_PLAY);
    EXPECT_EQ(curtain->showType, Curtain::ShowType::SHOW_IN);
    Frames(5);
    EXPECT_FALSE(SceneLoadData::isLevelLoading) << "still closing: 10 units at 1 a frame";
    // Thirteen frames in all: ten for the curtain to close and three for the load and its
    // callback.
    Frames(8);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(curtain->showType, Curtain::ShowType::SHOW_NONE);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Play");
    gc->StartLoadlevelWithCurtain(SceneLoadData("0_MainMenu", nullptr));
    EXPECT_EQ(gc->gameState(), GameState::GAME_MAIN_MENU);
}

// A fast child: a fade (the way into the card screen) still running out when a card starts a load.
// The end of that fade must not switch interface input back on before the load has finished.
TEST_F(FlowTest, AFadeEndingDuringACurtainLoadKeepsInputOff) {
    GameController* gc = MakeController(Shuffled());
    Frames(4);
    FadePlane* fade = gc->fadePlane.get();
    fade->fadeDuration = 0.05f;  // 3 frames each way, well inside the curtain's 10
    auto* dispatcher = gc->eventSystem.get();
    fade->FadeInOut(nullptr);
    // Three frames at 60 a second are the whole 0.05 s fade-in, so the plane has just turned from
    // covering to clearing when the load is requested.
    Frames(3);
    ASSERT_EQ(fade->fadeState, -1) << "covered, now clearing";
    ASSERT_TRUE(dispatcher->enabled());
    gc->StartLoadlevelWithCurtain(SceneLoadData("Play", nullptr));
    // The fade needs three more frames to clear and the curtain ten to close, so five frames end
    // after the first and before the second. That is the gap in which input could wrongly come
    // back.
    Frames(5);
    EXPECT_EQ(fade->fadeState, 0) << "the fade has ended";
    EXPECT_FALSE(dispatcher->enabled()) << "the curtain is still closing";
    Frames(10);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Play");
    EXPECT_TRUE(dispatcher->enabled()) << "back once the load is done";
}

// The cards button, a card, another card while the curtain closes: the second card asks for a load
// again. The first one goes on, with no error line (the curtain's refusal is for real faults).
TEST_F(FlowTest, ACurtainLoadAskedForAgainWhileOneRunsIsDroppedQuietly) {
    GameController* gc = MakeController(Shuffled());
    Frames(4);
    int firstLoaded = 0, secondLoaded = 0;
    gc->StartLoadlevelWithCurtain(SceneLoadData("Play", [&] { ++firstLoaded; }));
    EXPECT_TRUE(gc->IsSceneChangeRunning());
    int frames = 0;
    // The limit of 60 keeps the test from hanging if the change never ends.
    for (; gc->IsSceneChangeRunning() && frames < 60; ++frames) {  // every frame of closing and loading
        // The repeated request names another scene and has its own callback, so accepting it even
        // once would show in the state, the active scene or the second counter.
        gc->StartLoadlevelWithCurtain(SceneLoadData("0_MainMenu", [&] { ++secondLoaded; }));
        Frames(1);
    }
    Frames(2);
    // Closing alone takes ten frames, so a count above ten means that requests were also refused
    // after the curtain had closed.
    EXPECT_GT(frames, 10);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Play");
    EXPECT_EQ(firstLoaded, 1);
    EXPECT_EQ(secondLoaded, 0);
    EXPECT_EQ(gc->gameState(), GameState::GAME_PLAY) << "the dropped request changed nothing";
    EXPECT_FALSE(gc->IsSceneChangeRunning());
    EXPECT_TRUE(gc->eventSystem->enabled());
    EXPECT_FALSE(Logged(R"("level":"error")"));
    gc->StartLoadlevelWithCurtain(SceneLoadData("0_MainMenu", nullptr));
    EXPECT_EQ(gc->gameState(), GameState::GAME_MAIN_MENU) << "taken again once the change is done";
}

TEST_F(FlowTest, ACurtainLoadAskedForWhileTheCurtainRunsAnotherRequestIsDroppedQuietly) {
    GameController* gc = MakeController(Shuffled());
    Frames(4);
    // The in-game menu leaves through the curtain itself; the next-scene control is tapped meanwhile.
    int left = 0, loaded = 0;
    // This request goes straight to the curtain and not through the controller, which must still
    // notice that the curtain is busy. It has an end action, and such a request may not be
    // overridden.
    gc->curtain->ShowUp([&](SceneLoadData) { ++left; }, SceneLoadData());
    gc->StartLoadlevelWithCurtain(SceneLoadData("Play", [&] { ++loaded; }));
    Frames(60);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(gc->IsSceneChangeRunning());
    EXPECT_FALSE(Logged(R"("level":"error")"));
}

TEST_F(FlowTest, ToPuzzleLvlActsOnlyOnTheMainMenuAndUncoversWhenLoaded) {
    GameController* gc = MakeController(Shuffled(), content::VehicleNames());
    // The puzzle scene number goes into lvl as it is: 20 stays 20, although PlayLvl stops at 15.
    gc->puzzleSceneID = 20;
    Frames(4);
    ASSERT_EQ(gc->gameState(), GameState::GAME_MAIN_MENU);
    PlayerInfo::Instance()->lvl = 3;

    DestroyImmediate(&gc->mainMenuLevel->gameObject());  // a fresh main-menu load can start
    // Covering at once leaves fadeState at 0, so the -1 found after the load must come from the
    // loaded callback.
    gc->fadePlane->FadeInInstantly();
    gc->ToPuzzleLvl();
    EXPECT_EQ(static_cast<int>(PlayerInfo::Instance()->lastLvl), 3);
    EXPECT_EQ(static_cast<int>(PlayerInfo::Instance()->lvl), 20);
    EXPECT_EQ(gc->gameState(), GameState::GAME_MAIN_MENU) << "the state stays";
    Frames(4);
    EXPECT_TRUE(gc->mainMenuLevel);
    EXPECT_EQ(gc->fadePlane->fadeState, -1) << "the loaded callback fades out";

    // In play nothing happens.
    gc->StartLoadlevelWithCurtain(SceneLoadData("Play", nullptr));
    ASSERT_EQ(gc->gameState(), GameState::GAME_PLAY);
    // A value different from the 20 set above, so that a call that wrongly acts would be seen.
    PlayerInfo::Instance()->lvl = 5;
    gc->ToPuzzleLvl();
    EXPECT_EQ(static_cast<int>(PlayerInfo::Instance()->lvl), 5);
    EXPECT_EQ(gc->gameState(), GameState::GAME_PLAY);
}

// A screen's timed "input back on" (the jigsaw's piece taps) lands while the way out of it is fading in:
// input stays off until the fade has covered the screen, so a second tap on the back button cannot start
// a second fade over the first.
TEST_F(FlowTest, InputSwitchedOnDuringABlockingFadeInWaitsForTheFadeToCover) {
    GameController* gc = MakeController(Shuffled());
    Frames(4);
    GUIController* gui = GUIController::Instance();
    // The controller does not hand its dispatcher to the interface service by itself, so the test
    // joins them; otherwise SetEventSystemActive would not reach the dispatcher checked here.
    gui->eventSystem = gc->eventSystem;
    FadePlane* fade = gc->fadePlane.get();
    fade->fadeDuration = 0.2f;  // 12 frames
    int covered = 0;
    fade->FadeInOut([&] { ++covered; });
    // Three of the twelve fade-in frames have passed, so the request to switch input on falls well
    // inside the blocking part.
    Frames(3);
    ASSERT_FALSE(gc->eventSystem->enabled()) << "the fade-in switched input off";
    gui->SetEventSystemActive(true);
    EXPECT_FALSE(gc->eventSystem->enabled()) << "held while the fade-in runs";
    EXPECT_TRUE(gc->IsInputHeldByTransition());
    // Fifteen frames since the start, three more than the fade-in needs, so the held request must
    // have been carried out by now.
    Frames(12);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(gc->eventSystem->enabled()) << "on once covered";
    EXPECT_FALSE(gc->IsInputHeldByTransition());
    // Switched off first, so that the enabled state checked next can only come from the second
    // call.
    gui->SetEventSystemActive(false);
    gui->SetEventSystemActive(true);
    EXPECT_TRUE(gc->eventSystem->enabled()) << "no transition: switched on at once";
    EXPECT_FALSE(Logged(R"("level":"error")"));
}

// Every curtain and fade request goes through one gate. While a fade's callback is still to come (the
// arrival's fade-out in a play scene) and while the curtain carries out a request with an end action (the
// in-game menu's way out), a tap's new transition is dropped, a following curtain move is dropped, and a
// following fade waits its turn: no error line, no callback lost.
TEST_F(FlowTest, TheTransitionGateDropsNewTransitionsAndQueuesFollowingFadesWhileOneRuns) {
    using G = TransitionGate;
    GameController* gc = MakeController(Shuffled());
    Frames(4);
    std::vector<std::string> seen;
    ASSERT_TRUE(G::StartFade(G::FadeMove::Out, [&] { seen.push_back("arrived"); }));
    EXPECT_TRUE(G::Running());
    EXPECT_FALSE(G::StartCurtain(G::CurtainMove::Close, [&](SceneLoadData) { seen.push_back("left"); }));
    EXPECT_FALSE(G::StartFade(G::FadeMove::InOut, [&] { seen.push_back("second tap"); }));
    G::Fade(G::FadeMove::InOut, [&] { seen.push_back("next step"); });
    Frames(60);
    EXPECT_EQ(seen, (std::vector<std::string>{"arrived", "next step"}));
    EXPECT_FALSE(G::Running());

    seen.clear();
    ASSERT_TRUE(G::StartCurtain(G::CurtainMove::Close, [&](SceneLoadData) { seen.push_back("left"); }));
    EXPECT_TRUE(G::Running());
    G::MoveCurtain(G::CurtainMove::Open);  // the arrival's uncovering comes too late
    EXPECT_FALSE(G::StartFade(G::FadeMove::InOut, [&] { seen.push_back("second tap"); }));
    gc->StartLoadlevelWithCurtain(SceneLoadData("Play", [&] { seen.push_back("loaded"); }));
    Frames(60);
    EXPECT_EQ(seen, (std::vector<std::string>{"left"}));
    EXPECT_FALSE(Logged(R"("level":"error")"));
}
