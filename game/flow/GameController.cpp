/*
 * Runs the game's scene changes and the start-up they depend on. Start-up orders the vehicle
 * table, derives the lookups from it and then loads the player record, which takes its sizes from
 * those lookups. A load stores its delegate, turns interface input off and starts a coroutine;
 * once the scene has loaded, the coroutine turns input on again and calls the stored delegate. The
 * curtain route puts a closing curtain in front of the same steps, and sceneChangeRunning_ tells
 * the rest of the game that either kind of change is under way.
 */
#include "game/flow/GameController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/camera.hpp"
#include "game/flow/Curtain.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/MainCamera.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/flow/TapController.hpp"
#include "game/flow/TransitionGate.hpp"

namespace game {

// With names {A, B, C} and a table {C, A, B}, C lands at 2, A at 0 and B at 1. A name that no
// entry carries leaves a default CardInfo in its slot, and when two entries land on one slot the
// later one stays.
std::vector<CardInfo> GameController::ReorderByName(const std::vector<CardInfo>& table,
                                                    const std::vector<std::string>& names) {
    if (names.empty()) return table;
    std::vector<CardInfo> ordered(names.size());
    for (size_t i = 0; i < names.size() && i < table.size(); ++i) {
        auto it = std::find(names.begin(), names.end(), table[i].name);
        size_t at = it == names.end() ? 0 : static_cast<size_t>(it - names.begin());
        ordered[at] = table[i];
    }
    return ordered;
}

void GameController::OnCreate() {
    // The order must be final before AfterInitInstance runs, because that numbers the entries and
    // keys the piece counts by position.
    puzzlesForAnimal = ReorderByName(puzzlesForAnimal, vehicleNames);
    InitInstance();
    TapController* tap = TapController::Instance();
    // Without a TapController the size stays 0, below the 3.02 that ShowGameMenu requires before
    // it shows hideSide.
    screenSize = tap ? std::fabs(tap->GetTappedPlanePos({0, 0, 0}).x) : 0.0f;
    engine::Log::Info("screenSize=" + std::to_string(screenSize));
}

void GameController::AfterInitInstance() {
    if (!curtainTemplate.empty()) {
        if (engine::GameObject* go = engine::Resources::Create(curtainTemplate, &transform()))
            curtain = go->GetComponent<Curtain>();
    }
    engine::Application::SetKeepAwake(true);
    engine::Application::SetTargetFrameRate(60);
    engine::Application::WarmupShaders();
    for (size_t i = 0; i < puzzlesForAnimal.size(); ++i) {
        CardInfo& entry = puzzlesForAnimal[i];
        puzzleForLevelProxies[static_cast<int>(i)] = IntEnc(entry.puzzles);
        // The index is set before the copy into the by-name map, so the copy carries it too.
        // Entries sharing a name leave just the last of them in that map.
        entry.index = static_cast<int>(i);
        puzzlesForAnimalByName[entry.name] = entry;
    }
    // The piece counts have to be in place by now: DeSerialize sizes its lists through
    // GetAnimalPuzzlesCount and loads once, so counts added later would not reach the record.
    if (PlayerInfo* player = PlayerInfo::Instance()) player->DeSerialize();
    gameState_ = GameState::NONE;
    if (hideSide) hideSide->SetActive(false);
    if (PlayerInfo* player = PlayerInfo::Instance()) player->GAStartSession();
}

bool GameController::CurtainBusy() const {
    const Curtain* c = curtain.get();
    return c && c->showType != Curtain::ShowType::SHOW_NONE;
}

bool GameController::IsInputHeldByTransition() const {
    const FadePlane* fade = fadePlane.get();
    // Only what switches input back on when it ends: a curtain request does not.
    return sceneChangeRunning_ || (fade && fade->IsBlockingInput());
}

void GameController::SetEventSystem(bool on) {
    if (engine::Component* es = eventSystem.get()) es->SetEnabled(on);
}

void GameController::StartLoadlevel(SceneLoadedDelegate loaded) {
    // While a main-menu level object is alive the request is dropped, together with its delegate.
    if (mainMenuLevel) return;
    sceneChangeRunning_ = true;
    sceneLoadedDelegate = std::move(loaded);
    if (GUIController* gui = GUIController::Instance()) gui->SetEventSystemActive(false);
    StartRoutine(LoadLevel());
}

engine::Routine GameController::LoadLevel() {
    if (MenuLevel* old = mainMenuLevel.get()) engine::Destroy(&old->gameObject());
    engine::GameObject* level = engine::Resources::Create(mainMenuLevelTemplate, &transform());
    if (level) {
        level->transform().SetPosition({0, 0, 0});
        level->transform().SetRotation(engine::Quat::Identity());
        mainMenuLevel = level->GetComponent<MenuLevel>();
    }
    async = engine::SceneManager::LoadAsync(kMainMenuScene, engine::LoadMode::Single);
    // An empty handle skips the wait but not the steps below, so input still comes back and the
    // delegate still runs.
    if (async) co_await async;
    async.reset();
    sceneChangeRunning_ = false;
    if (GUIController* gui = GUIController::Instance()) gui->SetEventSystemActive(true);
    if (sceneLoadedDelegate) {
        // The delegate is moved out and the member cleared before the call, so a delegate that
        // starts another load can store its successor without having it wiped here. For the same
        // reason the running flag is already down.
        auto cb = std::move(sceneLoadedDelegate);
        sceneLoadedDelegate = nullptr;
        cb();
    }
}

void GameController::StartLoadlevel(SceneLoadData data) {
    if (SceneLoadData::isLevelLoading)
        engine::Log::Error("Error, level[" + sceneLoadData.levelName +
                           "] loading, but you try to load next level[" + data.levelName + "]");
    SceneLoadData::isLevelLoading = true;
    sceneChangeRunning_ = true;
    // Kept in a member because the coroutine reads it after this call has returned, and the loaded
    // scene's name and custom data are served from it.
    sceneLoadData = std::move(data);
    SetEventSystem(false);
    StartRoutine(LoadLevel2());
}

engine::Routine GameController::LoadLevel2() {
    if (MenuLevel* old = mainMenuLevel.get()) {
        engine::DestroyImmediate(&old->gameObject());
        // An empty reference is what lets a later return to the main menu pass the check at the
        // top of the delegate overload of StartLoadlevel.
        mainMenuLevel.reset();
    }
    async = engine::SceneManager::LoadAsync(sceneLoadData.levelName, engine::LoadMode::Single);
    if (async) co_await async;
    async.reset();
    SceneLoadData::isLevelLoading = false;
    sceneChangeRunning_ = false;
    SetEventSystem(true);
    if (sceneLoadData.sceneLoadedDelegate) {
        auto cb = std::move(sceneLoadData.sceneLoadedDelegate);
        sceneLoadData.sceneLoadedDelegate = nullptr;
        cb();
    }
}

void GameController::StartLoadlevelWithCurtain(SceneLoadData data) {
    // A child's fast taps ask again (another card while the curtain closes, the next-scene control
    // while the in-game menu's curtain takes the child out): the transition under way goes on.
    if (TransitionGate::Running()) return;
    if (data.levelName == kMainMenuScene) {
        gameState_ = GameState::GAME_MAIN_MENU;
    } else {
        gameState_ = GameState::GAME_PLAY;
        if (GUIController* gui = GUIController::Instance()) gui->ShowMenu(MenuListID::GAME, true);
    }
    // Input goes off as the curtain is asked to close, not when loading begins; LoadLevel2 turns
    // it on again after the scene has loaded.
    SetEventSystem(false);
    if (Curtain* c = curtain.get()) {
        c->ShowUp([this](SceneLoadData d) { StartLoadlevel(std::move(d)); }, std::move(data));
        // Read back after ShowUp, so the change counts as running only if the curtain then reports
        // a request in progress.
        sceneChangeRunning_ = c->showType != Curtain::ShowType::SHOW_NONE;
    }
}

void GameController::ToMainMenuLvl() {
    gameState_ = GameState::GAME_MAIN_MENU;
    if (PlayerInfo* p = PlayerInfo::Instance()) {
        // The copy comes before the reset: leaving level 4 gives lastLvl 4 and lvl 0.
        p->lastLvl = p->lvl;
        p->lvl = 0;
    }
    StartLoadlevel(SceneLoadedDelegate{});
}

void GameController::ToMainMenuCardsLvl() {
    gameState_ = GameState::GAME_MAIN_MENU;
    if (PlayerInfo* p = PlayerInfo::Instance()) {
        p->lastLvl = p->lvl;
        p->lvl = 0;
    }
    // The cards can be opened only on the level object that LoadLevel creates, hence the delegate
    // rather than a direct call.
    StartLoadlevel([this] { ShowMainMenuCards(); });
}

void GameController::PlayLvl() {
    if (PlayerInfo* p = PlayerInfo::Instance()) {
        int next = static_cast<int>(p->nextLvl);
        int last = GetAnimalCount() - 1;
        // Keeps the level within 1 and the last table index. With 10 vehicles, a nextLvl of 12
        // becomes 9 and 0 becomes 1. The inner max holds the upper bound at 1 for a table of one
        // entry or none, since std::clamp requires bounds in order.
        p->lvl = std::clamp(next, 1, std::max(1, last));
    }
    gameState_ = GameState::GAME_PLAY;
    StartLoadlevel([this] { ShowGameMenu(); });
}

void GameController::ToPuzzleLvl() {
    // The jigsaw scene can be entered only from the main menu, and gameState_ stays GAME_MAIN_MENU
    // while it is open.
    if (gameState_ != GameState::GAME_MAIN_MENU) return;
    if (PlayerInfo* p = PlayerInfo::Instance()) {
        p->lastLvl = p->lvl;
        p->lvl = puzzleSceneID;
    }
    StartLoadlevel([this] { FadeOut(); });
}

void GameController::FadeOut() {
    TransitionGate::Fade(TransitionGate::FadeMove::Out);
}

void GameController::ShowMainMenu() {
    if (GUIController* gui = GUIController::Instance()) gui->ShowMenu(MenuListID::MAIN, true);
    if (hideSide) hideSide->SetActive(false);
}

void GameController::ShowMainMenuCards() {
    ShowMainMenu();
    if (MenuLevel* level = mainMenuLevel.get()) level->GoToCardsInstrantly();
}

void GameController::ShowGameMenu() {
    if (GUIController* gui = GUIController::Instance()) gui->ShowMenu(MenuListID::GAME, true);
    // A narrower view, say 2.8, leaves hideSide as it was; ShowMainMenu is what hides it again.
    if (hideSide && screenSize >= 3.02f) hideSide->SetActive(true);
    FadeOut();
}

void GameController::SetCameraBackground(engine::Color color) {
    if (MainCamera* mc = mainCamera.get())
        if (engine::Camera* cam = mc->camera()) cam->backgroundColor = color;
}

std::string GameController::GetAnimalName(int levelID) const {
    if (levelID < 0 || levelID >= GetAnimalCount()) return "";
    return puzzlesForAnimal[static_cast<size_t>(levelID)].name;
}

std::shared_ptr<engine::Texture> GameController::GetAnimalImage(int levelID) const {
    if (levelID < 0 || levelID >= GetAnimalCount()) return nullptr;
    return puzzlesForAnimal[static_cast<size_t>(levelID)].cardTex;
}

// Answers from the counts taken at start-up, not from the table, so an unknown index, or a call
// before they are filled, gives 0.
int GameController::GetAnimalPuzzlesCount(int levelID) const {
    auto it = puzzleForLevelProxies.find(levelID);
    return it == puzzleForLevelProxies.end() ? 0 : static_cast<int>(it->second);
}

void GameController::QuitFromApp() {
    engine::Application::Quit();
}

// Offers the quit dialog only when the main menu's main screen is showing and neither the fade
// plane nor the dialogs' fade panel is in motion; otherwise the press is ignored.
void GameController::OnBackBtnPress() {
    MenuLevel* level = mainMenuLevel.get();
    if (!level) return;
    FadePlane* fade = fadePlane.get();
    if (fade && fade->fadeState != 0) return;
    PopUpController* popups = PopUpController::Instance();
    if (popups && popups->IsFadePanelFading()) return;
    if (!level->IsMainScreenShown()) return;
    if (popups) popups->ShowAppQuitPopUp();
}

// PlayerInfo's startSession flag absorbs repeats: a second pause in a row does not end the session
// again, and a second resume does not count a new one.
void GameController::OnAppPause(bool paused) {
    PlayerInfo* p = PlayerInfo::Instance();
    if (!p) return;
    if (paused)
        p->GAEndSession();
    else
        p->GAStartSession();
}

void GameController::OnAppQuit() {
    if (PlayerInfo* p = PlayerInfo::Instance()) p->GAEndSession();
}

}  // namespace game
