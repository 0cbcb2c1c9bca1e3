// A long run through every screen a child reaches, every frame drawn at 1280 x 720 as in a window: the main
// menu, the parental gate, the options, find-the-same, the jigsaw, the card tablet and a play scene (the
// next vehicle's each lap, so every play scene comes round), then back to the menu, for FRAMES frames. Prints
// the process's peak memory, how many times each screen was reached (a screen that did not come up counts as
// missed), and verdicts: peak <= 64 MiB, no screen missed, every play scene visited. bench/peak_memory.sh
// runs it. Usage: screen_tour [FRAMES] (default 200000).
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "bench/bench_support.hpp"
#include "bench/screens.hpp"

namespace {

constexpr double kPeakLimitMiB = 64;

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 200000;
    bench::Game game(1280, 720);
    game.DrawAll(true);
    std::map<std::string, int> reached, missed;
    auto visit = [&](const std::string& screen, bool ok) {
        ++(ok ? reached : missed)[screen];
        return ok;
    };
    std::set<std::string> plays;
    std::vector<std::string> vehicles;
    int laps = 0;
    visit("main_menu", game.ToMainMenu());
    vehicles = bench::Vehicles();
    while (game.frames() < frames && !vehicles.empty()) {
        game.Frames(60);
        visit("main_menu", bench::Active("CardsButton"));
        visit("gate", bench::ToGate(game));
        visit("options", bench::GateToOptions(game));
        visit("find_the_same", bench::ToFindSame(game));
        bench::BackToMain(game);
        visit("jigsaw", bench::ToJigsaw(game));
        bench::BackToMain(game);
        if (visit("card_tablet", game.ToCards())) {
            const std::string& vehicle = vehicles[static_cast<size_t>(laps) % vehicles.size()];
            if (visit("play", game.ToPlay(vehicle))) plays.insert(vehicle);
            game.TapAt(0.0625f, 0.889f);  // the back arrow: to the cards
            game.Frames(180);
            game.TapAt(0.0625f, 0.889f);  // and to the menu
            game.Frames(180);
        }
        ++laps;
    }
    bench::Report("tour", "peak_memory_mib", bench::PeakMemoryMiB());
    bench::Report("tour", "frames", static_cast<double>(game.frames()));
    bench::Report("tour", "laps", laps);
    bench::Report("tour", "play_scenes", static_cast<double>(plays.size()));
    for (const char* screen :
         {"main_menu", "gate", "options", "find_the_same", "jigsaw", "card_tablet", "play"})
        bench::Report("tour", std::string(screen) + "_reached", reached[screen]);
    bench::Verdicts verdicts;
    verdicts.AtMost("tour", "peak_memory_mib", bench::PeakMemoryMiB(), kPeakLimitMiB);
    for (const char* screen :
         {"main_menu", "gate", "options", "find_the_same", "jigsaw", "card_tablet", "play"})
        verdicts.AtMost("tour", std::string(screen) + "_missed", missed[screen], 0);
    // Every play scene comes round once there are as many laps as vehicles.
    const size_t expected = std::min(vehicles.size(), static_cast<size_t>(laps));
    verdicts.AtMost("tour", "play_scenes_not_visited", static_cast<double>(expected - plays.size()), 0);
    verdicts.Print();
    return verdicts.Exit();
}
