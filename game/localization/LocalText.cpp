#include "game/localization/LocalText.hpp"

#include "game/localization/Utf8Text.hpp"

namespace game {

void LocalText::OnCreate() {
    cachedTxt = UiText::text;
    CheckForLocals();
    lineSpacing = 0.8f;
}

void LocalText::CheckForLocals() {
    if (isLocalCheck) return;
    isLocalCheck = true;
    LocalizationController* loc = LocalizationController::Instance();
    if (!loc || cachedTxt.empty()) return;
    font = loc->GetLocalFont(font);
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
