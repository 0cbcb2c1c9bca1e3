/*
 * Keeps the key in cachedTxt apart from the shown text, so the label can be translated again at
 * any time. SetText clears isLocalCheck and CheckForLocals sets it, which limits the lookup to
 * once per key or language change.
 */
#include "game/localization/LocalText.hpp"

#include "game/localization/Utf8Text.hpp"

namespace game {

void LocalText::OnCreate() {
    cachedTxt = UiText::text;
    // Saved before CheckForLocals replaces font; later lookups must start from the design-time
    // font.
    designFont_ = font;
    CheckForLocals();
    lineSpacing = kLineSpacing;
    engine::Ref<LocalText> self(this);
    LocalizationController::LanguageChanged.Add(this, [self] {
        if (LocalText* t = self.get()) t->SetText(t->cachedTxt);
    });
}

void LocalText::OnDestroyed() {
    LocalizationController::LanguageChanged.Remove(this);
}

void LocalText::CheckForLocals() {
    if (isLocalCheck) return;
    isLocalCheck = true;
    LocalizationController* loc = LocalizationController::Instance();
    if (!loc || cachedTxt.empty()) return;
    font = loc->GetLocalFont(designFont_);  // the engine text's own font, so it reaches the screen
    UiText::text = Utf8Text::ToUpper(loc->GetStr(cachedTxt));
}

const std::string& LocalText::text() {
    CheckForLocals();
    return UiText::text;
}

void LocalText::SetText(std::string value) {
    isLocalCheck = false;
    cachedTxt = std::move(value);
    CheckForLocals();
}

}  // namespace game
