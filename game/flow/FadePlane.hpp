// The full-screen fade: a coloured plane whose opacity runs from clear to covered or back over a fixed
// time, optionally switching interface input off while it fades in, with a callback at the end.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite_drawer.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class FadePlane : public engine::Component {
    ENGINE_COMPONENT(FadePlane)
  public:
    using FadeCallback = std::function<void()>;

    float fadeDuration = 0.3f;
    engine::Color fadeColor{1, 1, 1, 1};
    FadeCallback fadeCallback;
    float time = 0;
    engine::Ref<engine::SpriteDrawer> spriteRenderer;
    engine::Ref<engine::UiImage> imageRenderer;
    int fadeState = 0;  // 1 fading in or covered, -1 fading out, 0 idle
    bool isFadeInOut = false;
    bool isEventSystemBlocking = true;
    engine::Ref<engine::UiEventDispatcher> currentEventSystem;
    float fadeAlphaFactor = 1;

    void FadeIn(FadeCallback callback);
    void FadeOut(FadeCallback callback);
    void FadeOut() { FadeOut(nullptr); }
    void FadeInOut(FadeCallback callback);
    void FadeInInstantly();
    void FadeOutDelayed(float delay);
    bool IsFaded() const { return fadeState != 0; }
    // A fade's callback is still to come.
    bool IsCallbackPending() const { return static_cast<bool>(fadeCallback); }
    // Runs `request` once no callback is pending: right after the pending one has been called (or on the
    // next frame, should it have been forgotten). The way the transition gate queues a fade.
    void AfterPendingCallback(std::function<void()> request) { waiting_.push_back(std::move(request)); }
    // A fade-in that switched interface input off and has not yet covered the screen.
    bool IsBlockingInput() const { return isEventSystemBlocking && fadeState == 1 && time < fadeDuration; }

    FadePlane() {
        RegisterMethod("FadeOut", [this] { FadeOut(); });
    }

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void Begin(int state, FadeCallback callback);
    void ApplyBlend(float f);
    void RunWaiting();
    std::vector<std::function<void()>> waiting_;
};

}  // namespace game
