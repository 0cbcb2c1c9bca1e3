/*
 * Samples the rate once a frame and, each time updateInterval runs out, writes the mean on the
 * text and starts a new interval.
 */
#include "game/debug/FPS_Rate.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

engine::Color FPS_Rate::ColorFor(float fps) {
    // The limits are exclusive: exactly 10 is yellow and exactly 30 is green.
    if (fps < 10) return {1, 0, 0, 1};
    if (fps < 30) return {1, 235.0f / 255, 4.0f / 255, 1};
    return {0, 1, 0, 1};
}

void FPS_Rate::OnFirstFrame() {
    text = gameObject().GetComponent<engine::UiText>();
    if (!text) {
        engine::Log::Info("UtilityFramesPerSecond needs a GUIText component!");
        // Without a text there is nothing to write on, so the component stops its own updates.
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void FPS_Rate::OnFrame() {
    double dt = engine::Time::deltaTime();
    // A frame that took no time (the first one, or a paused game) says nothing of the rate.
    if (!(dt > 0)) return;
    timeleft -= static_cast<float>(dt);
    // Frame time is scaled, so the scale is divided out: at half speed a real 0.02 s frame lasts
    // 0.01 s, and 0.5 / 0.01 = 50.
    accum += static_cast<float>(engine::Time::timeScale() / dt);
    ++frames;
    if (timeleft > 0) return;
    // A mean of per-frame rates: frames of 0.01 s and 0.03 s give (100 + 33.33) / 2 = 66.67. At
    // least one frame has been counted here.
    float f = accum / static_cast<float>(frames);
    if (engine::UiText* t = text.get()) {
        char line[48];
        std::snprintf(line, sizeof line, "%.2f FPS", static_cast<double>(f));
        t->text = line;
        t->color = ColorFor(f);
    }
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

}  // namespace game
