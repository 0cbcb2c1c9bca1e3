#include "game/menu/SplashDismiss.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/time/time.hpp"
#include "game/menu/MainMenuLevel.hpp"

namespace game {

void SplashDismiss::OnCreate() {
    if (!image) image = gameObject().GetComponent<engine::UiImage>();
    if (firstStartOnly && !MainMenuLevel::isFirstStart) {
        gameObject().SetActive(false);
        return;
    }
    if (!image) engine::Log::Warning("no picture on '" + gameObject().name + "'; it only waits");
    if (liftTime < 0) liftTime = 0;
}

bool SplashDismiss::TouchBegan() {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began) return true;
    return engine::Input::backKeyDown();
}

void SplashDismiss::Leave() {
    leaving_ = true;
}

void SplashDismiss::OnFrame() {
    const float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
    if (!leaving_) {
        shown_ += dt;
        if (TouchBegan() || shown_ >= holdTime) Leave();
        return;
    }
    Lift(dt);
}

void SplashDismiss::Lift(float dt) {
    engine::UiImage* img = image.get();
    if (!released_) {
        // Not in the frame it was sent away: the interface saw that touch land on the picture.
        released_ = true;
        if (img) img->raycastTarget = false;
    } else {
        lifted_ += dt;
    }
    const float k = liftTime > 0 ? std::min(1.0f, lifted_ / liftTime) : 1.0f;
    if (engine::UiRect* r = img ? img->rect() : nullptr) {
        // Eased in, and high enough at the end to clear the screen at any aspect (the picture covers it).
        const float height = r->rectSize().y * img->transform().localScale().y;
        r->SetAnchoredPosition({r->anchoredPosition().x, k * k * height});
    }
    if (k >= 1) gameObject().SetActive(false);
}

}  // namespace game
