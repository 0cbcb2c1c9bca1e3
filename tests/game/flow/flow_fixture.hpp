// A small world for the scene flow: a controller with a two-piece curtain, a fade plane and an interface
// dispatcher, a main-menu level template and scenes that hold nothing.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/event_log.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/flow/Curtain.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/HideAnimal.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/flow/TapController.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/menu/MainMenuHelper.hpp"
#include "game/menu/MainMenuLevel.hpp"
#include "game/services/Notification.hpp"
#include "game/sound/SoundController.hpp"
#include "tests/support/captured_log.hpp"
#include "tests/support/recorder.hpp"

namespace flow_test {

using namespace engine;
using namespace game;

// These services live in statics that outlast a test, so they have to be put back before a new
// world is built. The two plain flags are set by hand: no load is running, and the main menu has
// not been started yet.
inline void ResetServices() {
    GameController::ResetStaticsForTests();
    TapController::ResetStaticsForTests();
    PlayerInfo::ResetStaticsForTests();
    GUIController::ResetStaticsForTests();
    PopUpController::ResetStaticsForTests();
    SoundController::ResetStaticsForTests();
    Notification::ResetStaticsForTests();
    SceneLoadData::isLevelLoading = false;
    MainMenuLevel::isFirstStart = true;
}

// Two pieces sliding 10 units in x at 1 unit a frame; a peeking vehicle.
inline void RegisterCurtain() {
    Resources::RegisterTemplate("Test/Curtain", [](GameObject& root) {
        auto* curtain = root.AddComponent<Curtain>();
        // Side -1 gives a hide point at x = -10 and side 1 one at x = 10; both pieces share the
        // show point 0, so they close towards each other.
        for (float side : {-1.0f, 1.0f}) {
            auto* piece = GameObject::Create("Piece", &root.transform())->AddComponent<CurtainAnim>();
            piece->showLocalPoint = {0, 0, 0};
            piece->hideLocalPoint = {10 * side, 0, 0};
            // Starting at the hide point makes the curtain open at first, so a close has the full
            // 10 units to travel. The test that looks in after 5 frames relies on that.
            piece->transform().SetLocalPosition(piece->hideLocalPoint);
            curtain->curtainAnims.push_back(piece);
        }
        GameObject* peek = GameObject::Create("Peek", &root.transform());
        curtain->hideAnimal = peek->AddComponent<HideAnimal>();
    });
}

class FlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetServices();
        RegisterCurtain();
        Resources::RegisterTemplate("Test/MainMenuLevel", [](GameObject& root) {
            root.AddComponent<MainMenuLevel>()->mainMenuHelper = root.AddComponent<MainMenuHelper>();
        });
        SceneManager::Register("0_MainMenu", [](Scene&) {});
        SceneManager::Register("Play", [](Scene&) {});
    }
    void TearDown() override { Resources::Reset(true); }

    // The controller as a boot scene would make it, with the table given in the order given.
    GameController* MakeController(std::vector<CardInfo> table = {}, std::vector<std::string> names = {}) {
        // The scene manager keeps the builder, so it copies the table and names instead of
        // referring to the parameters.
        SceneManager::Register("Init", [table, names](Scene&) {
            GameObject* go = GameObject::Create("GameController");
            auto* gc = go->AddComponent<GameController>();
            gc->puzzlesForAnimal = table;
            gc->vehicleNames = names;
            gc->curtainTemplate = "Test/Curtain";
            gc->mainMenuLevelTemplate = "Test/MainMenuLevel";
            GameObject* fade = GameObject::Create("Fade", &go->transform());
            gc->fadePlane = fade->AddComponent<FadePlane>();
            fade->SetActive(false);
            gc->hideSide = GameObject::Create("HideSide", &go->transform());
            // The dispatcher goes to the game controller alone; a test that needs it in
            // GUIController assigns it there itself.
            gc->eventSystem =
                GameObject::Create("Events", &go->transform())->AddComponent<UiEventDispatcher>();
        });
        // LoadNow finishes inside the call, so the controller can be fetched without stepping a
        // frame. Its move to the main menu comes with the first frame, which is why tests step
        // frames before using the menu.
        SceneManager::LoadNow("Init");
        return GameController::Instance();
    }

    bool Logged(const std::string& text) const { return log.Has(text); }
    void Frames(int n) { testing_support::StepFrames(engine, n); }

    // Declared before the engine, so it is built first and destroyed last and spans the engine's
    // whole life.
    testing_support::CapturedLog log;
    Engine engine;
};

}  // namespace flow_test
