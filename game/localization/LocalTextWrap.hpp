// Localizes the interface text or, failing that, the world text beside it: its design-time text is the
// key. UpdateLocals shows the same key again in the language now in use; it runs on every language
// change, so labels of retained pop-ups and overlays follow the switch.
#pragma once

#include <string>

#include "engine/render/text_drawer.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/localization/LocalizationController.hpp"

namespace game {

class LocalTextWrap : public engine::Component {
    ENGINE_COMPONENT(LocalTextWrap)
  public:
    bool isLocalCheck = false;
    engine::Ref<engine::UiText> textComponent;
    engine::Ref<engine::TextDrawer> textMeshComponent;
    std::string needText;  // the key
    Font needFont;         // the interface text's design-time font

    void CheckForLocals();
    void UpdateLocals();

  protected:
    void OnCreate() override;
    void OnDestroyed() override;
};

}  // namespace game
