/*
 * Sets the plate's width every frame from the text of its first child, so a changed text needs no
 * notice.
 */
#include "game/hideseek/WidthAutoSize.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"

namespace game {

// 20 characters give 1100; 10 would give 550 and are raised to 700; 40 would give 2200 and are cut
// to 1700.
float WidthAutoSize::WidthFor(std::string_view text) {
    // Characters, not bytes: continuation bytes of UTF-8 do not count.
    long n = std::count_if(text.begin(), text.end(),
                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return std::clamp(static_cast<float>(n) * kPerCharacter, kMinWidth, kMaxWidth);
}

void WidthAutoSize::OnFrame() {
    engine::UiRect* rect = gameObject().GetComponent<engine::UiRect>();
    const auto& children = transform().children();
    if (!rect || children.empty()) return;
    engine::UiText* t = children.front()->gameObject().GetComponent<engine::UiText>();
    if (!t) return;
    rect->SetSizeDelta({WidthFor(t->text), kHeight});
}

}  // namespace game
