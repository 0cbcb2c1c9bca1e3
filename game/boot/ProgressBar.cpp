/*
 * Adds the init scene to the loading screen and fades in once it is loaded. Both the loading
 * routine and the per-frame progress check ask for the fade, and isFadeShow turns away a request
 * made while one is running. The routine then polls that flag until fadeEnd clears it.
 */
#include "game/boot/ProgressBar.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/while_alive.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/FadePlane.hpp"
#include "game/scenery/Worm.hpp"

namespace game {

engine::Routine ProgressBar::LoadMainMenuLevel() {
    engine::Log::Info("start fist loading");
    // A handle kept from an earlier call means the scene was already requested, so it is not added
    // twice.
    if (async) {
        co_await engine::NextFrame{};
    } else {
        async = engine::SceneManager::LoadAsync(kInitScene, engine::LoadMode::Additive);
        if (async) co_await async;
    }
    LoadMainMenu();
    while (isFadeShow) co_await engine::WaitSeconds{0.1};
    engine::Log::Info(std::string("loading end : ") + (async && async->isDone() ? "True" : "False"));
}

void ProgressBar::LoadMainMenu() {
    if (isFadeShow) return;
    isFadeShow = true;
    // With no plane the flag must still be cleared, or the routine would wait for ever.
    if (FadePlane* f = fadePlane.get())
        f->FadeIn(engine::WhileAlive(this, &ProgressBar::fadeEnd));
    else
        fadeEnd();
}

void ProgressBar::OnFrame() {
    if (async && async->progress > 0.9f) LoadMainMenu();
    // Searched for every frame until a loaded scene brings one.
    if (!worm) {
        worm = engine::FindFirst<Worm>();
        // The first request starts the crawl, the others hurry it up.
        if (worm)
            for (int i = 0; i < 3; ++i) worm->StartAction();
    } else {
        worm->speedUpFactor = 3;
    }
}

}  // namespace game
