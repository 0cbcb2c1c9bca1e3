// A label that is its own key: an interface text whose design-time text is a table key. At creation,
// and whenever a new key is assigned, it shows the key's text in the language in use, upper-cased.
#pragma once

#include <string>

#include "engine/ui/ui_text.hpp"
#include "game/localization/LocalizationController.hpp"

namespace game {

class LocalText : public engine::UiText {
    ENGINE_COMPONENT(LocalText)
  public:
    bool isLocalCheck = false;
    std::string cachedTxt;  // the key
    // The label's font (design-time setting); the engine's texts use their bundled font today.
    Font font;
    // Line spacing asked of the text; kept for the text drawer (the engine's texts use their own).
    float lineSpacing = 1;

    void CheckForLocals();
    // Localizes first if needed, then gives the shown text.
    const std::string& text();
    // A new key: shown at once in the language in use.
    void SetText(std::string value);

  protected:
    void OnCreate() override;
};

}  // namespace game
