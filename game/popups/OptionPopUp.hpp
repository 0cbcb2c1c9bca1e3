// The grown-ups' settings panel "OptionPopUp": music, sounds, idle auto-play and pause-lock switches
// (each a button whose picture is its state), three back-arrow styles, the languages (laid out by the
// content) and the privacy policy. Switches store at once; the player record is saved whenever the panel
// closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/flow/PopUp.hpp"

namespace game {

class OptionPopUp : public PopUp {
    ENGINE_COMPONENT(OptionPopUp)
  public:
    static constexpr const char* kAutoPlayKey = "AUTOPLAY";
    static constexpr const char* kDefaultPrivacyPolicyUrl = "https://vroom.example/privacy";

    // Settings.
    engine::Ref<engine::UiImage> musicBtn;
    engine::Ref<engine::UiImage> soundBtn;
    engine::Ref<engine::UiImage> autoPlayBtn;
    engine::Ref<engine::UiImage> lockedPause;
    std::shared_ptr<engine::Sprite> onSprite;
    std::shared_ptr<engine::Sprite> offSprite;
    engine::Ref<engine::UiRect> arrowPickBack;   // highlight behind the chosen arrow style
    engine::Ref<engine::UiRect> arrowPickBack2;  // highlight behind the chosen language
    // The language buttons as the content lays them out: the highlight moves onto the chosen one.
    struct LanguageButton {
        std::string language;    // the name the panel stores ("France")
        std::string systemName;  // the name a system reports for it, when that differs ("French")
        engine::Ref<engine::UiRect> button;
    };
    std::vector<LanguageButton> languageButtons;
    // Opened in the system's browser; only http and https addresses are ever opened.
    std::string privacyPolicyUrl = kDefaultPrivacyPolicyUrl;

    void OnMusicBtnPress();
    void OnSoundBtnPress();
    void OnAutoPlayBtnPress();
    void OnLockedBtnPress();
    void PickArrowPress(int arrowID);
    void PickArrowPress2(const std::string& language);
    void OnPrivacyPolicy();
    void OnOptionClose() { Close(); }

    // The button of a language, by the name the panel stores or the one a system reports; nullptr for a
    // language the panel does not offer.
    const LanguageButton* FindLanguageButton(const std::string& language) const;

  protected:
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    bool IsOn(const engine::UiImage* img) const { return img && onSprite && img->sprite == onSprite; }
    void Show(engine::UiImage* img, bool on) {
        if (img) img->sprite = on ? onSprite : offSprite;
    }
    bool Toggle(engine::UiImage* img) {
        bool now = !IsOn(img);
        Show(img, now);
        return now;
    }
    bool activatedOnce_ = false;
};

}  // namespace game
