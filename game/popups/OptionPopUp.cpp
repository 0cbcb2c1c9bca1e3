/*
 * Connects the settings panel's buttons to the sound, interface, player and localization objects.
 * The switch pictures are the state for music, sound and auto-play: a press flips the picture and
 * passes the new state on. The first activation fills the panel from stored preferences, and the
 * arrow and language choices are restored through the same handlers that a press uses. Controllers
 * may be absent, in which case their part of a change is skipped.
 */
#include "game/popups/OptionPopUp.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/browser.hpp"
#include "engine/platform/prefs.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/localization/LocalTextWrap.hpp"
#include "game/localization/LocalizationController.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

namespace {
// The on levels serve both for setting the volume and for recognising a stored one as on. Changing
// one makes levels stored earlier show as off.
constexpr float kMusicOn = -8, kSoundOn = 0, kOff = -128;
}  // namespace

const OptionPopUp::LanguageButton* OptionPopUp::FindLanguageButton(const std::string& language) const {
    // An empty name must stop here: a button whose systemName is left empty would otherwise match
    // it.
    if (language.empty()) return nullptr;
    for (const LanguageButton& b : languageButtons)
        if (language == b.language || language == b.systemName) return &b;
    return nullptr;
}

// Runs its body once per panel, so later openings keep the pictures as the presses left them.
void OptionPopUp::OnActivate() {
    if (activatedOnce_) return;
    activatedOnce_ = true;
    // A missing entry reads as the on level, so the switch starts on. Any stored level other than
    // exactly that one shows as off.
    Show(soundBtn.get(), engine::Prefs::GetFloat(SoundController::kGuiVolKey, kSoundOn) == kSoundOn);
    Show(musicBtn.get(), engine::Prefs::GetFloat(SoundController::kEnvVolKey, kMusicOn) == kMusicOn);
    Show(autoPlayBtn.get(), engine::Prefs::GetInt(kAutoPlayKey, 1) == 1);
    PlayerInfo* player = PlayerInfo::Instance();
    Show(lockedPause.get(), player && player->isPauseLocked);
    PickArrowPress(engine::Prefs::GetInt(PlayerInfo::kArrowBtnKey, 1));
    LocalizationController* loc = LocalizationController::Instance();
    // This is the full handler, so restoring the language also stores it again and refreshes the
    // texts.
    PickArrowPress2(loc ? loc->overrideLang : std::string());
}

void OptionPopUp::OnDeactivate() {
    if (PlayerInfo* p = PlayerInfo::Instance()) p->Serrialize();
}

void OptionPopUp::OnMusicBtnPress() {
    // The picture flips even without a sound controller, but then no level is set.
    bool on = Toggle(musicBtn.get());
    if (SoundController* s = SoundController::Instance()) s->SetEnvPower(on ? kMusicOn : kOff);
}

void OptionPopUp::OnSoundBtnPress() {
    bool on = Toggle(soundBtn.get());
    if (SoundController* s = SoundController::Instance()) {
        s->SetAnimalPower(on ? kSoundOn : kOff);
        s->SetGUIPower(on ? kSoundOn : kOff);
    }
}

void OptionPopUp::OnAutoPlayBtnPress() {
    bool on = Toggle(autoPlayBtn.get());
    // The running driver is switched at once, while the preference below is what the panel reads
    // when it is first activated.
    if (GUIController* gui = GUIController::Instance())
        if (engine::GameObject* driver = gui->autoPlay.get()) driver->SetActive(on);
    engine::Prefs::SetInt(kAutoPlayKey, on ? 1 : 0);
}

// Here the player record holds the state and the picture only follows it, so without a record
// nothing changes. The new flag is saved by OnDeactivate.
void OptionPopUp::OnLockedBtnPress() {
    PlayerInfo* p = PlayerInfo::Instance();
    if (!p) return;
    p->isPauseLocked = !p->isPauseLocked;
    Show(lockedPause.get(), p->isPauseLocked);
}

void OptionPopUp::PickArrowPress(int arrowID) {
    if (PlayerInfo* p = PlayerInfo::Instance()) p->SetArrowBtnID(arrowID);
    engine::UiRect* r = arrowPickBack.get();
    // Outside 0..2 the highlight stays where it is, which also keeps the index into kX valid. Id 2
    // moves it to x = 188 and leaves its height alone.
    if (!r || arrowID < 0 || arrowID > 2) return;
    static constexpr float kX[3] = {-188, 0, 188};
    r->SetAnchoredPosition({kX[arrowID], r->anchoredPosition().y});
}

// Sets the language first, then moves the highlight, then refreshes the texts.
void OptionPopUp::PickArrowPress2(const std::string& language) {
    LocalizationController* loc = LocalizationController::Instance();
    if (loc) loc->overrideLang = language;
    engine::Prefs::SetString(LocalizationController::kOverrideLangKey, language);
    // A French system reports "French": the same language as the panel's "France". A language the game
    // does not speak shows the base texts, so the highlight goes to the base language's button.
    const LanguageButton* b = FindLanguageButton(language);
    // The fallback only affects the highlight; the stored language stays as given.
    if (!b && loc) b = FindLanguageButton(loc->baseLang);
    if (b)
        if (engine::UiRect* r = arrowPickBack2.get(); r && b->button)
            r->SetAnchoredPosition(b->button->anchoredPosition());
    // Has to come after overrideLang is set and before the loop, so that the panel's own texts are
    // renewed for the new language.
    if (loc) loc->UpdateLanguage();
    for (engine::Transform* child : transform().children())
        if (LocalTextWrap* w = child->gameObject().GetComponent<LocalTextWrap>()) w->UpdateLocals();
}

void OptionPopUp::OnPrivacyPolicy() {
    // The address is configuration, so check it before handing it on: only a plain http(s) page opens.
    if (!engine::Browser::IsOpenableUrl(privacyPolicyUrl)) {
        engine::Log::Warning("the privacy-policy address is not an http(s) address; not opened");
        return;
    }
    engine::Browser::OpenURL(privacyPolicyUrl);
}

}  // namespace game
