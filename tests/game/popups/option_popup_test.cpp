/*
 * Drives the options pop-up through its button handlers and checks three results: the sprites and
 * highlights it shows, the values it leaves in Prefs, and the live objects it switches.
 * MakeOptions builds the services scene, loads the player record and opens the pop-up, in that
 * order, so stored settings must be prepared before it is called. Afterwards the tests call the
 * handlers directly, without simulated touches.
 */
#include "content/popups/PopUps.hpp"
#include "engine/platform/prefs.hpp"
#include "game/localization/LocalTextWrap.hpp"
#include "game/popups/OptionPopUp.hpp"
#include "tests/game/flow/ui_fixture.hpp"

namespace ui_test {

class OptionsTest : public UiTest {
  protected:
    OptionPopUp* options = nullptr;
    GameObject* driver = nullptr;

    // The game's own pop-up service content, with an interface service holding an auto-play driver.
    void MakeOptions() {
        // Registering only stores the builder; LoadNow runs it, so the controllers and driver
        // exist only after that call.
        SceneManager::Register("Services", [this](Scene&) {
            auto* gui = GameObject::Create("GUIController")->AddComponent<GUIController>();
            driver = GameObject::Create("AutoPlay", &gui->transform());
            gui->autoPlay = driver;
            content::BuildPopUpController(*GameObject::Create("PopUpController"),
                                          "https://vroom.example/privacy");
        });
        SceneManager::LoadNow("Services", LoadMode::Additive);
        // The record is read before the pop-up opens, so the switches can show the stored
        // settings.
        PlayerInfo::Instance()->DeSerialize();
        options = dynamic_cast<OptionPopUp*>(PopUpController::Instance()->ShowPopUp("OptionPopUp", true));
        ASSERT_TRUE(options);
    }
    // A switch shows its state only by its sprite, so "on" means that it carries the pop-up's
    // onSprite.
    bool On(const Ref<UiImage>& img) const { return img->sprite == options->onSprite; }
};

TEST_F(OptionsTest, TheFirstOpeningOnAnEmptyStoreShowsEverythingOnAndArrowStyleOne) {
    // Must come before MakeOptions, which reads the store; clearing it later would not test a
    // first opening.
    Prefs::DeleteAll();
    MakeOptions();
    EXPECT_TRUE(On(options->soundBtn));
    EXPECT_TRUE(On(options->musicBtn));
    EXPECT_TRUE(On(options->autoPlayBtn));
    EXPECT_FALSE(On(options->lockedPause));
    EXPECT_EQ(options->arrowPickBack->anchoredPosition().x, 0);
    EXPECT_EQ(PlayerInfo::Instance()->arrowBtnID(), 1);
    EXPECT_EQ(options->arrowPickBack2->anchoredPosition(),
              options->FindLanguageButton("English")->button->anchoredPosition())
        << "left where the layout put it";
}

TEST_F(OptionsTest, MusicAndSoundSwitchesStoreTheirLevels) {
    MakeOptions();
    // A level of 3 shows that the switch does not remember the old value: off stores -128, and on
    // stores the fixed -8.
    Prefs::SetFloat("EnvVol", 3);
    options->OnMusicBtnPress();
    EXPECT_FALSE(On(options->musicBtn));
    EXPECT_EQ(Prefs::GetFloat("EnvVol"), -128);
    options->OnMusicBtnPress();
    EXPECT_TRUE(On(options->musicBtn));
    EXPECT_EQ(Prefs::GetFloat("EnvVol"), -8);

    // One switch drives two levels together, and on means 0 here, not the -8 used for music.
    options->OnSoundBtnPress();
    EXPECT_EQ(Prefs::GetFloat("GUIVol"), -128);
    EXPECT_EQ(Prefs::GetFloat("AnimalVol"), -128);
    options->OnSoundBtnPress();
    EXPECT_EQ(Prefs::GetFloat("GUIVol"), 0);
    EXPECT_EQ(Prefs::GetFloat("AnimalVol"), 0);
}

TEST_F(OptionsTest, ChoosingFranceMovesTheHighlightAndStoresTheLanguage) {
    MakeOptions();
    options->PickArrowPress2("France");
    EXPECT_EQ(options->arrowPickBack2->anchoredPosition(), (Vec2{-85, -490}));
    EXPECT_EQ(Prefs::GetString("overrideLang"), "France");
    EXPECT_EQ(LocalizationController::Instance()->overrideLang, "France");
    // Picked while France is highlighted, so the highlight has to move back to English rather than
    // merely stay.
    options->PickArrowPress2("Klingon");
    EXPECT_EQ(options->arrowPickBack2->anchoredPosition(),
              options->FindLanguageButton("English")->button->anchoredPosition())
        << "an unknown name shows the English texts, so English is highlighted";
}

// A French system reports "French", the panel says "France": the same button, and the texts switch.
TEST_F(OptionsTest, AFrenchSystemsNameHighlightsTheFrenchButton) {
    MakeOptions();
    // Moves the highlight elsewhere first, so that the French position can only come from the next
    // call.
    options->PickArrowPress2("Russian");
    options->PickArrowPress2("French");
    EXPECT_EQ(options->arrowPickBack2->anchoredPosition(), (Vec2{-85, -490}));
    EXPECT_EQ(LocalizationController::Instance()->SystemLang(), "French");
}

TEST_F(OptionsTest, AutoPlayOffSwitchesTheDriverOffAtOnceAndStoresZero) {
    MakeOptions();
    options->OnAutoPlayBtnPress();
    EXPECT_FALSE(driver->activeSelf());
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check; the same holds for the second press.
    EXPECT_EQ(Prefs::GetInt("AUTOPLAY", 1), 0);
    options->OnAutoPlayBtnPress();
    EXPECT_TRUE(driver->activeSelf());
    EXPECT_EQ(Prefs::GetInt("AUTOPLAY", 0), 1);
}

TEST_F(OptionsTest, ArrowStylesPauseLockAndClosingSaveTheRecord) {
    MakeOptions();
    options->PickArrowPress(2);
    EXPECT_EQ(options->arrowPickBack->anchoredPosition().x, 188);
    // Style 7 has no highlight position, so the x of 188 from style 2 must remain.
    options->PickArrowPress(7);
    EXPECT_EQ(options->arrowPickBack->anchoredPosition().x, 188) << "other styles leave the highlight";
    options->PickArrowPress(0);
    options->OnLockedBtnPress();
    EXPECT_TRUE(PlayerInfo::Instance()->isPauseLocked);
    EXPECT_TRUE(On(options->lockedPause));
    // The stored record is checked only after closing. The fallback of -1 is neither a style nor a
    // lock value, so it shows up a missing key.
    options->OnOptionClose();
    EXPECT_EQ(Prefs::GetInt("arrowBtnID", -1), 0);
    EXPECT_EQ(Prefs::GetInt("isPauseLocked", -1), 1);
}

TEST_F(OptionsTest, ThePrivacyPolicyOpensOnlyAnHttpAddress) {
    MakeOptions();
    // Cleared before each press, so the checks see only what that press logged.
    EventLog::Get().ClearCaptured();
    options->OnPrivacyPolicy();
    EXPECT_TRUE(Logged("https://vroom.example/privacy"));
    EventLog::Get().ClearCaptured();
    // With a scheme other than http, no line about opening an address may appear.
    options->privacyPolicyUrl = "file:///etc/passwd";
    options->OnPrivacyPolicy();
    EXPECT_FALSE(Logged("open_url"));
}

}  // namespace ui_test
