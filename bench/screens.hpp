// The screens the benches visit, reached from the main menu as the game's own buttons would: the
// scattered 4 x 4 jigsaw, find-the-same, the parental gate, the options, the rigged vehicles. The game's
// headers are included here only, so a move of them touches one bench file.
#pragma once

#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/jigsaw/CardsPuzzle.hpp"
#include "game/menu/MainMenuHelper.hpp"

namespace bench {

inline game::MainMenuHelper* MenuHelper() {
    auto helpers = engine::FindAll<game::MainMenuHelper>();
    return helpers.empty() ? nullptr : helpers.front();
}

inline bool Active(const std::string& name) {
    engine::GameObject* go = engine::World::Get().FindByName(name);
    return go && go->activeInHierarchy();
}

// From the main menu: the jigsaw of the first card, 4 x 4, zoomed, blown apart and scattered.
inline bool ToJigsaw(Game& game) {
    game::MainMenuHelper* menu = MenuHelper();
    if (!menu) return false;
    menu->GoToBuildPuzzleLevel();
    game.Frames(30);
    auto levels = engine::FindAll<game::CardsPuzzle>();
    if (levels.empty()) return false;
    levels.front()->puzzleDimm = 4;
    levels.front()->StartLevel();
    game.Frames(150);
    return true;
}

// The jigsaw's bubbles, made to live on: count more, rising (the jigsaw's heaviest frame).
inline int FillBubbles(Game& game, int count) {
    auto levels = engine::FindAll<game::CardsPuzzle>();
    if (levels.empty()) return 0;
    game::MyParticleSystem* bubbles = levels.front()->myParticleSystem.get();
    if (!bubbles) return 0;
    bubbles->startLifeRange = {1e6f, 1e6f};
    for (int i = 0; i < count; ++i) bubbles->SpawnParticle(bubbles->transform().position());
    game.Frames(120);
    return static_cast<int>(bubbles->particles.size());
}

// From the main menu: find-the-same with its cards dealt.
inline bool ToFindSame(Game& game) {
    game::MainMenuHelper* menu = MenuHelper();
    if (!menu) return false;
    menu->GoToPuzzleFindSame();
    game.Frames(300);
    return Active("FindSameScreen");
}

// From any menu screen: back to the main screen.
inline bool BackToMain(Game& game) {
    game::MainMenuHelper* menu = MenuHelper();
    if (!menu) return false;
    menu->GoToMain();
    game.Frames(120);
    return Active("MainScreen");
}

// From the main screen: the parental gate the options button asks, then (the gate answered) the options.
inline bool ToGate(Game& game) {
    game::MainMenuHelper* menu = MenuHelper();
    if (!menu) return false;
    menu->GoToOptions();
    game.Frames(60);
    return Active(game::MainMenuHelper::kGatePopUp);
}
inline bool GateToOptions(Game& game) {
    game::PopUpController* popups = game::PopUpController::Instance();
    game::MainMenuHelper* menu = MenuHelper();
    if (!popups || !menu) return false;
    popups->CloseAll();
    menu->ShowOptionMenu();
    game.Frames(60);
    const bool shown = Active(game::MainMenuHelper::kOptionsPopUp);
    popups->CloseAll();
    game.Frames(60);
    return shown;
}

// The vehicles the tablet shows cards of, in its order.
inline std::vector<std::string> Vehicles() {
    std::vector<std::string> names;
    if (game::GameController* gc = game::GameController::Instance())
        for (int i = 0; i < gc->GetAnimalCount(); ++i) names.push_back(gc->GetAnimalName(i));
    return names;
}

// The sixteen rigged vehicle characters, every frame posed, settled a second (their clips loaded).
inline bool ToRigs(Game& game) {
    engine::SceneManager::LoadNow("VehicleCharacters");
    game.Frames(60);
    return true;
}

}  // namespace bench
