/*
 * Runs a fade as a clock from 0 to fadeDuration: Begin resets it, OnFrame advances it, and
 * ApplyBlend turns the fraction into opacity according to fadeState. At the end OnFrame starts the
 * second half of a FadeInOut or switches a faded-out plane off, and then calls the callback.
 * Requests queued in waiting_ start only while no callback is pending.
 */
#include "game/flow/FadePlane.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/flow/GameController.hpp"

namespace game {

void FadePlane::OnCreate() {
    spriteRenderer = gameObject().GetComponent<engine::SpriteDrawer>();
    imageRenderer = gameObject().GetComponent<engine::UiImage>();
}

void FadePlane::Begin(int state, FadeCallback callback) {
    CancelInvoke();
    // A callback still pending here is replaced and will not run; AfterPendingCallback queues a
    // fade instead.
    if (fadeCallback) engine::Log::Error("Call FadeIn, but fadeCallback not called yet");
    fadeCallback = std::move(callback);
    gameObject().SetActive(true);
    time = 0;
    fadeState = state;
    isFadeInOut = false;
    ApplyBlend(0);
}

void FadePlane::FadeIn(FadeCallback callback) {
    CancelInvoke();
    if (isEventSystemBlocking) {
        // A fade-in that follows another finds no working dispatcher: keep the one already taken, or
        // nothing would ever switch interface input back on.
        if (engine::UiEventDispatcher* cur = engine::UiEventDispatcher::current()) currentEventSystem = cur;
        if (engine::UiEventDispatcher* es = currentEventSystem.get()) es->SetEnabled(false);
    }
    Begin(1, std::move(callback));
}

void FadePlane::FadeOut(FadeCallback callback) {
    Begin(-1, std::move(callback));
}

void FadePlane::FadeInOut(FadeCallback callback) {
    FadeIn(std::move(callback));
    // Set after FadeIn, since Begin clears the flag.
    isFadeInOut = true;
}

void FadePlane::FadeInInstantly() {
    fadeCallback = nullptr;
    gameObject().SetActive(true);
    time = 0;
    fadeState = 0;
    isFadeInOut = false;
    ApplyBlend(0);  // idle at blend 0 is full opacity
}

void FadePlane::FadeOutDelayed(float delay) {
    CancelInvoke();
    Invoke("FadeOut", delay);
}

void FadePlane::ApplyBlend(float f) {
    // At f 0.25 and factor 1 a fade-in gives opacity 0.25 and a fade-out 0.75.
    float alpha = fadeState > 0 ? fadeAlphaFactor * f : fadeAlphaFactor * (1 - f);
    engine::Color c{fadeColor.r, fadeColor.g, fadeColor.b, alpha};
    if (engine::SpriteDrawer* s = spriteRenderer.get())
        s->materialInstance().SetColor(c);
    else if (engine::UiImage* img = imageRenderer.get())
        img->color = c;
}

void FadePlane::RunWaiting() {
    while (!fadeCallback && !waiting_.empty()) {
        // Taken off the queue before it runs, so the request may queue another; the loop ends once
        // one leaves a callback pending.
        auto request = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        request();
    }
}

void FadePlane::OnFrame() {
    RunWaiting();
    if (fadeState == 0) return;
    time += static_cast<float>(engine::Time::deltaTime());
    float f = std::min(time / fadeDuration, 1.0f);
    ApplyBlend(f);
    // A finished fade-in keeps fadeState 1, so later frames pass here again and repeat the input
    // check while the screen stays covered.
    if (f < 1) return;
    // A scene change that began under the fade keeps input off until its scene has loaded.
    bool sceneChange = GameController::IsExist() && GameController::Instance()->IsSceneChangeRunning();
    if (isEventSystemBlocking && !sceneChange)
        if (engine::UiEventDispatcher* es = currentEventSystem.get()) es->SetEnabled(true);
    // Moved out first, so that FadeOut below finds none pending and the callback can start a fade
    // with a callback of its own.
    FadeCallback cb = std::move(fadeCallback);
    fadeCallback = nullptr;
    if (isFadeInOut) {
        isFadeInOut = false;
        fadeState = 0;
        FadeOut();
    } else if (fadeState == -1) {
        fadeState = 0;
        gameObject().SetActive(false);
    }
    if (cb) cb();
    RunWaiting();
}

}  // namespace game
