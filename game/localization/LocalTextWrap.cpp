/*
 * Finds a text component beside itself, takes the component's text as the key and overwrites it
 * with the translation. CheckForLocals does this once and stores the key and font in needText and
 * needFont; UpdateLocals later works from these, since the component then holds translated text.
 */
#include "game/localization/LocalTextWrap.hpp"

#include "engine/core/log.hpp"
#include "game/localization/Utf8Text.hpp"

namespace game {

void LocalTextWrap::OnCreate() {
    textComponent = gameObject().GetComponent<engine::UiText>();
    // The world text is looked for only when there is no interface text, so at most one of the two
    // references is set.
    if (!textComponent) textMeshComponent = gameObject().GetComponent<engine::TextDrawer>();
    if (!textComponent && !textMeshComponent)
        engine::Log::Error("LocalTextWrap: Can't find Text or TextMesh Component");
    CheckForLocals();
    engine::Ref<LocalTextWrap> self(this);
    LocalizationController::LanguageChanged.Add(this, [self] {
        LocalTextWrap* w = self.get();
        if (!w) return;
        if (w->needText.empty()) {  // never localized (no service then): its text is still the key
            w->isLocalCheck = false;
            w->CheckForLocals();
        } else {
            w->UpdateLocals();
        }
    });
}

void LocalTextWrap::OnDestroyed() {
    LocalizationController::LanguageChanged.Remove(this);
}

void LocalTextWrap::CheckForLocals() {
    if (isLocalCheck) return;
    // Set even when no service is found, so the language callback has to reset it before it can
    // try again.
    isLocalCheck = true;
    LocalizationController* loc = LocalizationController::Instance();
    if (!loc) return;
    if (engine::UiText* t = textComponent.get()) {
        needText = t->text;
        needFont = t->font;
        std::string s = loc->GetStr(needText);
        t->font = loc->GetLocalFont(needFont);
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
        // The lookup uses needFont because t->font may already hold another language's
        // replacement, which is not a key of the font map.
        t->font = loc->GetLocalFont(needFont);
        t->text = Utf8Text::ToUpper(s);
    } else if (engine::TextDrawer* m = textMeshComponent.get()) {
        m->text = Utf8Text::ToUpper(s);
    }
}

}  // namespace game
