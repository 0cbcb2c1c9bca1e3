/*
 * Copies value to the ring's fill and colour on each frame, so owners only write value. ClearPause
 * resets the picture immediately instead of waiting for the next frame.
 */
#include "game/scenery/BindCircleForImage.hpp"

#include <algorithm>

namespace game {

void BindCircleForImage::OnFirstFrame() {
    if (engine::UiImage* img = CircleImage.get()) {
        img->fillMethod = engine::FillMethod::Radial360;
        img->fillOrigin = engine::FillOrigin::Bottom;
    }
}

void BindCircleForImage::OnFrame() {
    engine::UiImage* img = CircleImage.get();
    if (!img) return;
    // The fill never drops below kMinFill, even for a negative value.
    img->fillAmount = std::max(value, kMinFill);
    float t = std::clamp(value, 0.0f, 1.0f);
    img->color = engine::Color::Lerp(start, end, t);
}

void BindCircleForImage::ClearPause() {
    value = 0;
    if (engine::UiImage* img = CircleImage.get()) {
        img->fillAmount = kMinFill;
        img->color = start;
    }
}

}  // namespace game
