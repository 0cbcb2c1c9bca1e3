// The game-wide flow service: the vehicle table, the game state, the persistent camera, curtain, fade
// plane and main-menu level object, and the three ways of changing scene.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_events.hpp"
#include "game/core/MenuLevel.hpp"
#include "game/core/Singleton.hpp"
#include "game/flow/CardInfo.hpp"
#include "game/flow/GameState.hpp"
#include "game/flow/SceneLoadData.hpp"
#include "game/persistence/IntEnc.hpp"

namespace game {

class Curtain;
class FadePlane;
class MainCamera;

class GameController : public Singleton<GameController> {
    ENGINE_COMPONENT(GameController)
  public:
    using SceneLoadedDelegate = std::function<void()>;

    static inline const char* kMainMenuScene = "0_MainMenu";
    static inline const char* kMainMenuLevelTemplate = "Levels/MainMenuLevel";

    // Scene settings.
    engine::LoadHandle async;
    engine::Ref<engine::UiEventDispatcher> eventSystem;  // the interface dispatcher
    engine::Ref<MainCamera> mainCamera;
    engine::Ref<engine::GameObject> hideSide;
    std::vector<std::string> wormTemplates;
    engine::Ref<FadePlane> fadePlane;
    int puzzleSceneID = 0;
    std::vector<CardInfo> puzzlesForAnimal;
    // The vehicle names in their fixed index order (the content's vehicle table); the table above is put
    // in this order at creation. Empty: the table keeps its own order.
    std::vector<std::string> vehicleNames;
    std::string curtainTemplate;        // template path
    std::string mainMenuLevelTemplate;  // template path

    // Run-time state.
    float screenSize = 0;
    SceneLoadData sceneLoadData;
    engine::Ref<Curtain> curtain;
    engine::Ref<MenuLevel> mainMenuLevel;
    std::map<std::string, CardInfo> puzzlesForAnimalByName;
    engine::Ref<Animal> lastTappedCardAnimal;
    std::string lastScene;
    SceneLoadedDelegate sceneLoadedDelegate;
    std::map<int, IntEnc> puzzleForLevelProxies;

    GameState gameState() const { return gameState_; }
    const std::any& GetLoadedSceneCustomData() const { return sceneLoadData.customData; }
    const std::string& GetLoadedSceneName() const { return sceneLoadData.levelName; }

    void StartLoadlevelWithCurtain(SceneLoadData data);
    void StartLoadlevel(SceneLoadData data);
    void StartLoadlevel(SceneLoadedDelegate loaded);
    // From the start of a scene change (a curtain load, or a load) until its scene has loaded: interface
    // input stays off and further curtain loads are dropped.
    bool IsSceneChangeRunning() const { return sceneChangeRunning_; }
    // While a scene change or the controller's blocking fade-in runs, interface input stays off: whoever
    // switches it back on meanwhile (a timed invocation of a screen) would let a second tap start a
    // second transition over the first.
    bool IsInputHeldByTransition() const;
    // The curtain carries out a request with an end action.
    bool CurtainBusy() const;
    void ToMainMenuLvl();
    void ToMainMenuCardsLvl();
    void PlayLvl();
    void ToPuzzleLvl();
    void SetCameraBackground(engine::Color color);
    MainCamera* GetMainCamera() const { return mainCamera.get(); }
    std::string GetAnimalName(int levelID) const;
    int GetAnimalCount() const { return static_cast<int>(puzzlesForAnimal.size()); }
    std::shared_ptr<engine::Texture> GetAnimalImage(int levelID) const;
    int GetAnimalPuzzlesCount(int levelID) const;
    void QuitFromApp();
    void OnBackBtnPress();
    void AfterInitInstance() override;

    // A table of names.size() entries in which each of the first names.size() entries of table stands at
    // the index of its name among names (a name that is not there goes to 0). No names: table as it is.
    static std::vector<CardInfo> ReorderByName(const std::vector<CardInfo>& table,
                                               const std::vector<std::string>& names);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override { ToMainMenuLvl(); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void FadeOut();
    void ShowMainMenu();
    void ShowMainMenuCards();
    void ShowGameMenu();

  private:
    engine::Routine LoadLevel();
    engine::Routine LoadLevel2();
    void SetEventSystem(bool on);
    GameState gameState_ = GameState::NONE;
    bool sceneChangeRunning_ = false;
};

}  // namespace game
