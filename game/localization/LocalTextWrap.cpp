#include "game/localization/LocalTextWrap.hpp"

#include "engine/core/log.hpp"
#include "game/localization/Utf8Text.hpp"

namespace game {

void LocalTextWrap::OnCreate() {
    textComponent = gameObject().GetComponent<engine::UiText>();
    if (!textComponent) textMeshComponent = gameObject().GetComponent<engine::TextDrawer>();
    if (!textComponent && !textMeshComponent)
        engine::Log::Error("LocalTextWrap: Can't find Text or TextMesh Component");
    CheckForLocals();
}

void LocalTextWrap::CheckForLocals() {
    if (isLocalCheck) return;
    isLocalCheck = true;
    LocalizationController* loc = LocalizationController::Instance();
    if (!loc) return;
    if (engine::UiText* t = textComponent.get()) {
        needText = t->text;
        needFont = font;
        std::string s = loc->GetStr(needText);
        font = loc->GetLocalFont(font);
        t->text = Utf8Text::ToUpper(s);
    } else if (engine::TextDrawer* m = textMeshComponent.get()) {
        needText = m->text;
        std::string s = loc->GetStr(needText);
        m->text = Utf8Text::ToUpper(s);
        engine::Log::Info(s + " " + m->text);
    }
}

void LocalTextWrap::UpdateLocals() {
    LocalizationController* loc = LocalizationController::Instance();
    if (!loc) return;
    std::string s = loc->GetStr(needText);
    if (engine::UiText* t = textComponent.get()) {
        font = loc->GetLocalFont(font);
        t->text = Utf8Text::ToUpper(s);
    } else if (engine::TextDrawer* m = textMeshComponent.get()) {
        m->text = Utf8Text::ToUpper(s);
    }
}

}  // namespace game
