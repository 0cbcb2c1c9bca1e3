// Saves the screens the render benches measure (main menu, card tablet, a play scene, the scattered
// jigsaw) and the parental gate, the options and find-the-same as PNGs at 1280 x 720, so a change to the
// renderer can be checked to leave every picture as it was: run before and after, compare the files. Usage:
// screen_pictures [DIR] (default: the current folder).
#include <cstdio>
#include <string>

#include "bench/bench_support.hpp"
#include "bench/screens.hpp"
#include "engine/render/detail/renderer.hpp"
#include "game/jigsaw/CardsPuzzle.hpp"
#include "game/menu/MainMenuHelper.hpp"

namespace {

bool Save(const std::string& dir, const std::string& scene) {
    engine::Renderer* r = engine::Renderer::current();
    if (!r) return false;
    r->RenderFrame();
    r->Finish();
    const std::string path = dir + "/" + scene + ".png";
    if (!engine::SaveScreenshot(r, path)) return false;
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    {
        bench::Game game;
        if (!game.ToMainMenu() || !Save(dir, "main_menu")) return 1;
        if (!game.ToCards() || !Save(dir, "card_tablet")) return 1;
        if (!game.ToPlay("Taxi") || !Save(dir, "play_taxi")) return 1;
    }
    {
        bench::Game game;
        if (!game.ToMainMenu() || !bench::ToGate(game) || !Save(dir, "gate")) return 1;
        game::PopUpController* popups = game::PopUpController::Instance();
        game::MainMenuHelper* menu = bench::MenuHelper();
        if (!popups || !menu) return 1;
        popups->CloseAll();
        menu->ShowOptionMenu();
        game.Frames(60);
        if (!bench::Active(game::MainMenuHelper::kOptionsPopUp) || !Save(dir, "options")) return 1;
        popups->CloseAll();
        game.Frames(60);
        if (!bench::ToFindSame(game) || !Save(dir, "find_the_same")) return 1;
    }
    bench::Game game;
    if (!game.ToMainMenu()) return 1;
    auto helpers = engine::FindAll<game::MainMenuHelper>();
    if (helpers.empty()) return 1;
    helpers.front()->GoToBuildPuzzleLevel();
    game.Frames(30);
    auto levels = engine::FindAll<game::CardsPuzzle>();
    if (levels.empty()) return 1;
    levels.front()->puzzleDimm = 4;
    levels.front()->StartLevel();
    game.Frames(150);  // zoomed, blown apart and scattered
    return Save(dir, "jigsaw") ? 0 : 1;
}
