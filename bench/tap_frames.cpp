// The worst frame a child's taps cause, per scene: the vehicle characters' gallery ("VehicleCharacters",
// whose characters act by themselves) and each hide-and-seek scene, reached through the game as a child
// would (main menu, card tablet, a card of a vehicle of that scene). Every few frames one vehicle or plate
// of the scene is tapped in turn. A frame's cost is our own work: the game's logic and the building of its
// frame (SDL's filling of pixels left out), on the main thread's CPU clock (the sound library's own threads
// left out). Each round starts a fresh game with nothing loaded, so the first taps of a scene are in every
// round; the line's figures are over the rounds' worst frames. The way into the scene is drawn as a window
// draws it, every frame, so that the scene's first pictures are made where a window makes them: while it
// loads, behind the curtain.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "content/tables/Vehicles.hpp"
#include "engine/render/detail/renderer.hpp"
#include "engine/scene/resources.hpp"
#include "game/input/TappedObject.hpp"

namespace {

constexpr int kRounds = 5, kFrames = 600, kTapEvery = 15;

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// One frame as a window makes it; the cost in ms of our part.
double OwnFrame(bench::Game& game) {
    const double t0 = ThreadSeconds();
    game.Frame(false);
    engine::Renderer* r = engine::Renderer::current();
    if (r) r->BuildFrame();
    const double ms = (ThreadSeconds() - t0) * 1e3;
    if (r) {
        r->Submit(r->lastList());
        r->Finish();
    }
    return ms;
}

// Taps the objects that answer taps, one every kTapEvery frames, round and round; the worst frame.
double WorstTappedFrame(bench::Game& game) {
    std::vector<game::TappedObject*> tapped = engine::FindAll<game::TappedObject>();
    double worst = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (!tapped.empty() && frame % kTapEvery == 0) {
            game::TappedObject* t = tapped[static_cast<size_t>(frame / kTapEvery) % tapped.size()];
            engine::Camera* cam = engine::Camera::main();
            if (cam) {
                engine::Vec3 p = cam->WorldToScreenPoint(t->transform().position());
                engine::Input::Enqueue({engine::RawInput::Kind::Down, 0, {p.x, p.y}});
                worst = std::max(worst, OwnFrame(game));
                engine::Input::Enqueue({engine::RawInput::Kind::Up, 0, {p.x, p.y}});
            }
        }
        worst = std::max(worst, OwnFrame(game));
    }
    return worst;
}

// A scene's worst frame in one round of a fresh game; negative when the scene could not be reached.
double Round(const std::string& scene, const std::string& vehicle) {
    engine::Resources::Reset(true);  // clips and art of an earlier round are gone
    bench::Game game;
    if (vehicle.empty()) {
        engine::SceneManager::LoadNow(scene);
        game.Frames(2, true);
    } else {
        if (!game.ToMainMenu() || !game.ToCards()) return -1;
        game.DrawAll(true);
        if (!game.ToPlay(vehicle)) return -1;
        game.DrawAll(false);
    }
    return WorstTappedFrame(game);
}

void Measure(const std::string& scene, const std::string& vehicle) {
    std::vector<double> worst;
    for (int i = 0; i < kRounds; ++i) {
        double w = Round(scene, vehicle);
        if (w < 0) {
            std::fprintf(stderr, "bench: could not reach %s\n", scene.c_str());
            return;
        }
        worst.push_back(w);
    }
    bench::Report(scene, "worst_frame_ms", bench::SpreadOf(worst));
}

}  // namespace

int main() {
    Measure("VehicleCharacters", "");
    // One vehicle of each hide-and-seek scene, in the order of the vehicle table.
    std::vector<std::string> scenes;
    for (const content::VehicleRow& v : content::kVehicles) {
        if (std::find(scenes.begin(), scenes.end(), v.scene) != scenes.end()) continue;
        scenes.push_back(v.scene);
        Measure(v.scene, v.name);
    }
    return 0;
}
