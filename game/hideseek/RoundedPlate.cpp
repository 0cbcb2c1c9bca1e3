/*
 * Redraws the plate's art late in the frame, and only when the rectangle has changed size since
 * the last drawing.
 */
#include "game/hideseek/RoundedPlate.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"

namespace game {

void RoundedPlate::OnAfterFrame() {
    auto* rect = gameObject().GetComponent<engine::UiRect>();
    auto* image = gameObject().GetComponent<engine::UiImage>();
    if (!rect || !image || !draw) return;
    engine::Vec2 size = rect->sizeDelta();
    // An image still without art is drawn even at an unchanged size.
    if (image->art && size.x == drawn_.x && size.y == drawn_.y) return;
    image->art = draw(size);
    drawn_ = size;
}

}  // namespace game
