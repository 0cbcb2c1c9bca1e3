// Labels that localize themselves: LocalText, LocalTextWrap and LocalizeImage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/render/sprite_drawer.hpp"
#include "engine/render/text_drawer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/localization/LocalText.hpp"
#include "game/localization/LocalTextWrap.hpp"
#include "game/localization/LocalizeImage.hpp"

using namespace game;

namespace {

// Fixture with a data folder of its own and an engine set to Russian over it. Both tables define
// the same two keys, so the text a label shows tells which table was read: МАШИНА for Russian, CAR
// for the base table. There is no English table, so switching to English in these tests lands on
// Localization.xml.
class LocalTextTest : public ::testing::Test {
  protected:
    LocalTextTest() {
        // The running test's name is part of the folder name, so tests of this fixture do not
        // share files. Clearing the folder first removes what an interrupted run may have left
        // there.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("vroom_loctext_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "Localization");
        std::ofstream(dir_ / "Localization" / "Localization_Russian.xml")
            << "Car_name = Машина\nJeep_name = Джип\n";
        std::ofstream(dir_ / "Localization" / "Localization.xml") << "Car_name = Car\nJeep_name = Jeep\n";
        LocalizationController::ResetStaticsForTests();
        engine::Log::SetQuiet(true);
        engine::EventLog::Get().ClearCaptured();
        // Capture is on before the engine is built, so lines logged while it starts are kept as
        // well.
        engine::EventLog::Get().SetCapture(true);
        engine::EngineConfig c;
        c.dataDir = dir_.string();
        c.language = "Russian";
        engine_ = std::make_unique<engine::Engine>(c);
    }
    ~LocalTextTest() override {
        // The engine goes first, while its data folder and the log capture still exist. The folder
        // is removed last, when nothing built on it is left.
        engine_.reset();
        engine::EventLog::Get().SetCapture(false);
        engine::Log::SetQuiet(false);
        engine::Resources::Reset(true);
        std::filesystem::remove_all(dir_);
    }
    // A component whose design-time settings are filled in before it is created.
    template <class T, class F>
    T* Make(F&& setUp) {
        // setUp runs between BeginBuild and EndBuild, so the component wakes with its text and
        // font already set. setUp has to add the T itself, as Make only looks it up. The world
        // owns the object, and tests use the returned pointer without deleting it.
        engine::World::Get().BeginBuild();
        auto* go = engine::GameObject::Create("Label");
        setUp(*go);
        T* t = go->GetComponent<T>();
        engine::World::Get().EndBuild();
        return t;
    }
    // Searches the raw JSON lines. The quotes around error make it match a whole JSON string, so a
    // message that merely mentions an error does not count.
    int Errors(const std::string& text) const {
        int n = 0;
        for (auto& l : engine::EventLog::Get().Lines())
            if (l.find("\"error\"") != std::string::npos && l.find(text) != std::string::npos) ++n;
        return n;
    }
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

// A key the table lacks is its own text, and it is upper-cased like any other: Missing_key shows
// MISSING_KEY. cachedTxt keeps the key as written, because the shown text can no longer be looked
// up.
TEST_F(LocalTextTest, ALabelShowsItsKeysTextUpperCased) {
    struct {
        const char* key;
        const char* shown;
    } cases[] = {{"Car_name", "МАШИНА"}, {"Missing_key", "MISSING_KEY"}};
    for (auto& c : cases) {
        // LocalText has a member function text() that hides the inherited field of that name, so
        // the field has to be written as UiText::text.
        auto* t = Make<LocalText>(
            [&](engine::GameObject& go) { go.AddComponent<LocalText>()->UiText::text = c.key; });
        EXPECT_EQ(t->UiText::text, c.shown);
        EXPECT_EQ(t->cachedTxt, c.key);
        EXPECT_FLOAT_EQ(t->lineSpacing, 0.8f);
    }
}

TEST_F(LocalTextTest, AssigningANewKeyShowsItsText) {
    auto* t = Make<LocalText>(
        [](engine::GameObject& go) { go.AddComponent<LocalText>()->UiText::text = "Car_name"; });
    // SetText takes a key, not the words to show: Jeep_name is looked up as Джип and shown as
    // ДЖИП. cachedTxt must move to the new key, or a later language switch would bring the old
    // text back.
    t->SetText("Jeep_name");
    EXPECT_EQ(t->text(), "ДЖИП");
    EXPECT_EQ(t->cachedTxt, "Jeep_name");
}

TEST_F(LocalTextTest, TheWrapperLocalizesInterfaceTextsAndWorldTexts) {
    // The wrapper works on a text component of the same object and takes that component's
    // design-time text as its key, kept in needText. The text is therefore added and filled before
    // the wrapper.
    auto* ui = Make<LocalTextWrap>([](engine::GameObject& go) {
        go.AddComponent<engine::UiText>()->text = "Car_name";
        go.AddComponent<LocalTextWrap>();
    });
    EXPECT_EQ(ui->gameObject().GetComponent<engine::UiText>()->text, "МАШИНА");
    EXPECT_EQ(ui->needText, "Car_name");
    auto* mesh = Make<LocalTextWrap>([](engine::GameObject& go) {
        go.AddComponent<engine::TextDrawer>()->text = "Jeep_name";
        go.AddComponent<LocalTextWrap>();
    });
    EXPECT_EQ(mesh->gameObject().GetComponent<engine::TextDrawer>()->text, "ДЖИП");
}

TEST_F(LocalTextTest, TheWrapperFollowsALanguageSwitchOnUpdateLocals) {
    auto* w = Make<LocalTextWrap>([](engine::GameObject& go) {
        go.AddComponent<engine::UiText>()->text = "Car_name";
        go.AddComponent<LocalTextWrap>();
    });
    auto* shown = w->gameObject().GetComponent<engine::UiText>();
    engine::Prefs::SetString("overrideLang", "English");
    LocalizationController::Instance()->UpdateLanguage();
    EXPECT_EQ(shown->text, "CAR");
    // Overwrites the shown text behind the wrapper's back. UpdateLocals has to start from
    // needText; starting from what is shown would give STALE.
    shown->text = "stale";
    w->UpdateLocals();
    EXPECT_EQ(shown->text, "CAR") << "UpdateLocals shows the key again";
}

// Retained pop-ups and overlays are never created again: their labels follow the switch themselves,
// inactive ones too, and a destroyed label is no longer called.
TEST_F(LocalTextTest, LabelsFollowALanguageSwitchAtOnce) {
    auto* label = Make<LocalText>(
        [](engine::GameObject& go) { go.AddComponent<LocalText>()->UiText::text = "Car_name"; });
    auto* hidden = Make<LocalTextWrap>([](engine::GameObject& go) {
        go.AddComponent<engine::UiText>()->text = "Jeep_name";
        go.AddComponent<LocalTextWrap>();
    });
    hidden->gameObject().SetActive(false);
    auto* gone = Make<LocalText>(
        [](engine::GameObject& go) { go.AddComponent<LocalText>()->UiText::text = "Car_name"; });
    // Nothing is expected of this label afterwards. The check is that UpdateLanguage below runs
    // through without calling into the destroyed object.
    engine::World::Get().DestroyImmediate(&gone->gameObject());

    engine::Prefs::SetString("overrideLang", "English");
    LocalizationController::Instance()->UpdateLanguage();
    EXPECT_EQ(label->text(), "CAR");
    // The key survives the switch to English, which is what lets the switch back to Russian find
    // МАШИНА again.
    EXPECT_EQ(label->cachedTxt, "Car_name");
    EXPECT_EQ(hidden->gameObject().GetComponent<engine::UiText>()->text, "JEEP");
    engine::Prefs::SetString("overrideLang", "Russian");
    LocalizationController::Instance()->UpdateLanguage();
    EXPECT_EQ(label->text(), "МАШИНА");
}

// The language's font replaces the label's design-time font, and another language gives that one back.
TEST_F(LocalTextTest, LabelsDrawInTheFontOfTheLanguageInUse) {
    auto* loc = LocalizationController::Instance();
    // Only Russian has a replacement for DejaVuSans. For English the lookup gives the base font
    // itself.
    loc->fonts = {{.font = "DejaVuSans", .lFont = {{.language = "Russian", .font = "DejaVuSansMono"}}}};
    loc->UpdateLanguage();
    auto* label = Make<LocalText>([](engine::GameObject& go) {
        auto* t = go.AddComponent<LocalText>();
        t->UiText::text = "Car_name";
        t->font = "DejaVuSans";
    });
    auto* wrapped = Make<LocalTextWrap>([](engine::GameObject& go) {
        auto* t = go.AddComponent<engine::UiText>();
        t->text = "Jeep_name";
        t->font = "DejaVuSans";
        go.AddComponent<LocalTextWrap>();
    });
    auto* shown = wrapped->gameObject().GetComponent<engine::UiText>();
    EXPECT_EQ(label->font, "DejaVuSansMono");
    EXPECT_EQ(shown->font, "DejaVuSansMono");
    label->SetText("Jeep_name");
    EXPECT_EQ(label->font, "DejaVuSansMono") << "a new key keeps the language's font";

    // Going back works only if each label remembers its design-time font. DejaVuSansMono is not a
    // base font here, so looking that one up would return it unchanged.
    engine::Prefs::SetString("overrideLang", "English");
    loc->UpdateLanguage();
    EXPECT_EQ(label->font, "DejaVuSans");
    EXPECT_EQ(shown->font, "DejaVuSans");
    EXPECT_FLOAT_EQ(label->lineSpacing, LocalText::kLineSpacing);
}

TEST_F(LocalTextTest, AWrapperWithoutAnyTextReportsAndDoesNothingElse) {
    auto* w = Make<LocalTextWrap>([](engine::GameObject& go) { go.AddComponent<LocalTextWrap>(); });
    // Counted before UpdateLocals is called, so the one report comes from creating the wrapper.
    // UpdateLocals must then cope with having no text component.
    EXPECT_EQ(Errors("LocalTextWrap: Can't find Text or TextMesh Component"), 1);
    w->UpdateLocals();
    EXPECT_TRUE(w->needText.empty());
}

TEST_F(LocalTextTest, TheRussianLogoShowsOnlyInRussian) {
    // Two blank sprites are enough, since the expectations compare the pointers and not the
    // pictures.
    auto logo = std::make_shared<engine::Sprite>();
    auto plain = std::make_shared<engine::Sprite>();
    auto* img = Make<LocalizeImage>([&](engine::GameObject& go) {
        go.AddComponent<engine::SpriteDrawer>()->sprite = plain;
        go.AddComponent<LocalizeImage>()->russianLogo = logo;
    });
    EXPECT_EQ(img->gameObject().GetComponent<engine::SpriteDrawer>()->sprite, logo);

    engine::Prefs::SetString("overrideLang", "English");
    LocalizationController::Instance()->UpdateLanguage();
    // A second image is built after the switch because the test covers the choice made at
    // creation. It says nothing about the first image following the language.
    auto* other = Make<LocalizeImage>([&](engine::GameObject& go) {
        go.AddComponent<engine::SpriteDrawer>()->sprite = plain;
        go.AddComponent<LocalizeImage>()->russianLogo = logo;
    });
    EXPECT_EQ(other->gameObject().GetComponent<engine::SpriteDrawer>()->sprite, plain);
}

}  // namespace
