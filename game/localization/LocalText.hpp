// A label that is its own key: an interface text whose design-time text is a table key. At creation,
// whenever a new key is assigned and whenever the language changes, it shows the key's text in the
// language in use, upper-cased, in the language's font (GetLocalFont of its font), lines 0.8 apart.
#pragma once

#include <string>

#include "engine/ui/ui_text.hpp"
#include "game/localization/LocalizationController.hpp"

namespace game {

class LocalText : public engine::UiText {
    ENGINE_COMPONENT(LocalText)
  public:
    static constexpr float kLineSpacing = 0.8f;

    bool isLocalCheck = false;
    std::string cachedTxt;  // the key

    void CheckForLocals();
    // Localizes first if needed, then gives the shown text.
    const std::string& text();
    // A new key: shown at once in the language in use.
    void SetText(std::string value);

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    Font designFont_;  // the font set at design time: the one the languages' fonts replace
};

}  // namespace game
