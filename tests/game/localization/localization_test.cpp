// Text tables, language choice and fallbacks, tags, fonts, and damaged or huge tables.
#include <gtest/gtest.h>

#include "engine/crypto/utf8.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/scene/resources.hpp"
#include "game/localization/LocalizationController.hpp"
#include "game/localization/Utf8Text.hpp"

using game::LocalizationController;

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Drops ParseTable's result, which is false when bytes had to be repaired; the test of damaged
// bytes calls ParseTable directly to see it.
Table Parse(const std::string& text) {
    Table t;
    LocalizationController::ParseTable(text, t);
    return t;
}

struct FormatCase {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    std::string text;
    Table expected;
};

// Failures name the case and show its text escaped, not the struct's raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name << " " << ::testing::PrintToString(c.text);
}

// Carries no state beyond its parameter. The plain TEST of the same suite name below does not
// clash with it, because these cases are registered under Lines/TableFormat.
class TableFormat : public ::testing::TestWithParam<FormatCase> {};

// Compares the whole map, so an entry too many fails just as a missing or wrong one does.
TEST_P(TableFormat, ReadsExactlyTheseTexts) {
    EXPECT_EQ(Parse(GetParam().text), GetParam().expected);
}

// The cases fix the order of the steps. Each spaced equals sign first shrinks to a bare one, then
// the line splits at the first: "K = a = b" becomes "K=a=b" and gives K the text "a=b". Other
// spaces stay, so "  K =  v  " becomes "  K= v  " and keeps two spaces before the key, one before
// the text and two after it. A line under three characters is dropped: "a=" goes, "b=c" stays.
INSTANTIATE_TEST_SUITE_P(
    Lines, TableFormat,
    ::testing::Values(FormatCase{"SpacedEquals", "POPUP_OK = OK\n", {{"POPUP_OK", "OK"}}},
                      FormatCase{"SpacedEqualsInsideTheText", "K = a = b\n", {{"K", "a=b"}}},
                      FormatCase{"BareEquals", "K=v=w", {{"K", "v=w"}}},
                      FormatCase{
                          "LineBreakEscape", "Q = Do you want\\nto quit?", {{"Q", "Do you want\nto quit?"}}},
                      FormatCase{"FirstDefinitionWins", "K = first\nK = second\n", {{"K", "first"}}},
                      FormatCase{"CommentsAddNothing", "// C = x\n//D=y\nE = z", {{"E", "z"}}},
                      FormatCase{"ShortLinesSkipped", "ab\na=\nb=c\n", {{"b", "c"}}},
                      // Two characters are short however many bytes they take; three are a line.
                      FormatCase{"ShortLinesCountCharacters", "é=\nЖ=\nж=ё\n", {{"ж", "ё"}}},
                      FormatCase{"NoEqualsSkipped", "just words here\nK = v", {{"K", "v"}}},
                      FormatCase{"NothingTrimmed", "  K =  v  \n", {{"  K", " v  "}}},
                      FormatCase{"CrlfLineEnds", "A = one\r\nB = two\r\n", {{"A", "one"}, {"B", "two"}}},
                      FormatCase{"ByteOrderMark", "\xEF\xBB\xBFK = v", {{"K", "v"}}},
                      FormatCase{"Cyrillic", "Car_name = Машина", {{"Car_name", "Машина"}}},
                      FormatCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableFormat, DamagedBytesAreRepairedAndReported) {
    Table t;
    // FF can never occur in UTF-8, and C3 opens a two-byte character that z cannot complete. Each
    // bad byte becomes one U+FFFD, the bytes EF BF BD, and the z after them is kept.
    EXPECT_FALSE(LocalizationController::ParseTable("K = a\xFF\xC3z\n", t));
    EXPECT_EQ(t["K"], "a\xEF\xBF\xBD\xEF\xBF\xBDz");
    EXPECT_TRUE(engine::Utf8::IsValid(t["K"]));
}

// The result may have more characters than the input: Straßenwalze has 12 letters, STRASSENWALZE
// 13. A damaged byte must not end the work either, so the tail after FF is still upper-cased.
TEST(Utf8Text, UpperCaseOfTheGamesScripts) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {{"Fire truck", "FIRE TRUCK"},      {"Машина ёж", "МАШИНА ЁЖ"},
                 {"Żółw łódź", "ŻÓŁW ŁÓDŹ"},        {"Camión grúa", "CAMIÓN GRÚA"},
                 {"Straßenwalze", "STRASSENWALZE"}, {"çà ñ ã", "ÇÀ Ñ Ã"},
                 {"bad\xFFtail", "BAD\xFFTAIL"}};
    // ß has no one-letter capital: German writes SS. Damaged bytes pass through.
    for (auto& c : cases) EXPECT_EQ(game::Utf8Text::ToUpper(c.in), c.out) << c.in;
}

// A data folder with chosen tables, and an engine over it.
class LocalizationTest : public ::testing::Test {
  protected:
    // Starts no engine. Each test first writes the tables it needs, then calls Start and Service.
    LocalizationTest() {
        dir_ = std::filesystem::temp_directory_path() /
               ("vroom_loc_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "Localization");
        LocalizationController::ResetStaticsForTests();
        engine::Log::SetQuiet(true);
        engine::EventLog::Get().ClearCaptured();
        engine::EventLog::Get().SetCapture(true);
    }
    ~LocalizationTest() override {
        // The engine is destroyed before its folder is removed and before capture ends. Reset is
        // safe to pass even when a test never called Start, since an empty engine_ just stays
        // empty.
        engine_.reset();
        engine::EventLog::Get().SetCapture(false);
        engine::Log::SetQuiet(false);
        engine::Resources::Reset(true);
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes as given: no line end is translated, and damaged bytes reach
        // the reader unchanged.
        std::ofstream(dir_ / "Localization" / name, std::ios::binary) << text;
    }
    // The override is stored after the engine is up but before the controller is first asked for,
    // so the controller finds it when it chooses its language. A test that changes the override
    // later has to call UpdateLanguage.
    void Start(const std::string& language, const std::string& overrideLang = "") {
        engine::EngineConfig c;
        c.dataDir = dir_.string();
        c.language = language;
        engine_ = std::make_unique<engine::Engine>(c);
        if (!overrideLang.empty()) engine::Prefs::SetString("overrideLang", overrideLang);
    }
    // Tables are read no earlier than the first call after Start; FallbacksToTheBaseTable relies
    // on this when it writes a table between the two.
    LocalizationController* Service() { return LocalizationController::Instance(); }
    bool Logged(const std::string& level, const std::string& part) const {
        for (auto& l : engine::EventLog::Get().Lines()) {
            // Parsing undoes the JSON escapes, so part can be given as plain text, Cyrillic
            // included. The event kind is tested first, because only then is msg read as a string,
            // and other kinds of event need not have one.
            auto j = engine::Json::parse(l);
            if (j["ev"] == "log" && j["level"] == level &&
                j["msg"].get<std::string>().find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LocalizationTest, TheDevicesLanguageTableIsReadAndLogged) {
    // The doubled backslash puts a backslash and an n into the file, not a line break. The break
    // is part of the text, but the logged entry shows a space there, which keeps it on one line.
    // Car_name stands in both tables so that the answer shows which one was read.
    Write("Localization_Russian.xml", "POPUP_QUIT_GAME_CONFIRM = Выйти\\nиз игры?\nCar_name = Машина\n");
    Write("Localization.xml", "Car_name = Car\n");
    Start("Russian");
    LocalizationController* loc = Service();
    ASSERT_TRUE(loc);
    EXPECT_EQ(loc->SystemLang(), "Russian");
    EXPECT_FALSE(loc->isEnglishSysLang);
    EXPECT_EQ(loc->GetStr("Car_name"), "Машина");
    EXPECT_EQ(loc->tableFile(), "Localization/Localization_Russian.xml");
    EXPECT_TRUE(Logged("info", "Car_name = Машина")) << "the table's text is logged";
    EXPECT_TRUE(Logged("info", "Localization/Localization_Russian.xml"));
    EXPECT_TRUE(Logged("info", "POPUP_QUIT_GAME_CONFIRM = Выйти из игры?"));
}

TEST_F(LocalizationTest, FallbacksToTheBaseTable) {
    struct Case {
        const char* language;
        const char* ownTable;  // "" = none; "EMPTY" = an empty file
        const char* expected;
    } cases[] = {{"Russian", "", "Car"},
                 {"Russian", "EMPTY", "Car"},
                 {"Klingon", "", "Car"},
                 {"German", "Car_name = Auto", "Auto"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " / " + c.ownTable);
        // Without an empty folder, a table written for an earlier case could answer for a later
        // one.
        std::filesystem::remove_all(dir_ / "Localization");
        std::filesystem::create_directories(dir_ / "Localization");
        Write("Localization.xml", "Car_name = Car\n");
        Start(c.language);
        std::string own = c.ownTable;
        // The table is named after the language the device reports, which is known only once the
        // engine runs, so Start comes first here.
        std::string fileLang = engine::Device::systemLanguage();
        // A table that exists but holds no entries must lead to the base table just as a missing
        // one does.
        if (own == "EMPTY")
            Write("Localization_" + fileLang + ".xml", "");
        else if (!own.empty())
            Write("Localization_" + fileLang + ".xml", own);
        LocalizationController* loc = Service();
        ASSERT_TRUE(loc);
        EXPECT_EQ(loc->GetStr("Car_name"), c.expected);
        // The next case needs a controller that reads its tables anew, so both the engine and the
        // static state go.
        engine_.reset();
        LocalizationController::ResetStaticsForTests();
    }
}

TEST_F(LocalizationTest, NoTableAtAllMakesEveryKeyItsOwnText) {
    Start("English");
    LocalizationController* loc = Service();
    EXPECT_TRUE(loc->localStrs.empty());
    EXPECT_EQ(loc->GetStr("POPUP_OK"), "POPUP_OK");
    EXPECT_TRUE(Logged("warning", "no text table"));
}

TEST_F(LocalizationTest, TheStoredOverrideWinsAndUpdateLanguageRereadsIt) {
    Write("Localization_German.xml", "Car_name = Auto\n");
    Write("Localization_France.xml", "Car_name = Voiture\n");
    Write("Localization.xml", "Car_name = Car\n");
    Start("German");
    LocalizationController* loc = Service();
    EXPECT_EQ(loc->GetStr("Car_name"), "Auto");
    // The override goes into the file name as it stands, so it has to match the table's suffix:
    // France selects Localization_France.xml.
    engine::Prefs::SetString("overrideLang", "France");
    loc->UpdateLanguage();
    EXPECT_EQ(loc->SystemLang(), "France");
    EXPECT_EQ(loc->GetStr("Car_name"), "Voiture");
}

// The override ends up in a file name, so only a plain language name is accepted. A value with
// slashes and dots is dropped with a warning, and the device's language stays in use.
TEST_F(LocalizationTest, AnOverrideThatIsNotALanguageNameNeverReachesAPath) {
    Write("Localization.xml", "Car_name = Car\n");
    std::filesystem::create_directories(dir_ / "secret");
    std::ofstream(dir_ / "secret" / "x.xml") << "Car_name = leaked\n";
    Start("English", "/../secret/x");
    LocalizationController* loc = Service();
    EXPECT_EQ(loc->SystemLang(), "English");
    EXPECT_EQ(loc->GetStr("Car_name"), "Car");
    EXPECT_TRUE(Logged("warning", "not a language name"));
}

// Tags apply only to a key that ends in a closing brace and is longer than three characters. The
// tag is put in first and the result is looked up: Hello_{*} with Taxi becomes Hello_Taxi, which
// gives "Hi, taxi". Replacing has to go on behind the inserted text, or a tag that itself holds
// the placeholder would never finish.
TEST_F(LocalizationTest, TagsReplaceEveryPlaceholderOfALongKeyEndingInABrace) {
    Write("Localization.xml", "Hello_Taxi = Hi, taxi\n{*}_name = raw\n");
    Start("English");
    LocalizationController* loc = Service();
    struct {
        const char* key;
        const char* tag;
        const char* expected;
    } cases[] = {
        {"Hello_{*}", "Taxi", "Hi, taxi"},
        {"{*}_name", "Taxi", "raw"},              // does not end in "}": looked up as it is
        {"{*}", "Taxi", "{*}"},                   // 3 characters: kept
        {"Missing_{*}", "Jeep", "Missing_Jeep"},  // the replaced key is the fallback
        {"A_{*}_{*}", "Car", "A_Car_Car"},
        {"A_{*}", "{*}", "A_{*}"},  // a tag holding the placeholder does not loop
    };
    for (auto& c : cases) EXPECT_EQ(loc->GetStr(c.key, c.tag), c.expected) << c.key;
}

TEST_F(LocalizationTest, FontsOfTheLanguageInUse) {
    Write("Localization.xml", "K = v\n");
    Start("Russian");
    engine::World::Get().BeginBuild();
    auto* go = engine::GameObject::Create("Loc");
    auto* loc = go->AddComponent<LocalizationController>();
    // The first match counts, both among the base fonts and among the languages of one: Base gives
    // Cyr, neither Later from the same list nor Duplicate from the second Base entry.
    loc->fonts = {{"Base", {{"German", "Gothic"}, {"Russian", "Cyr"}, {"Russian", "Later"}}},
                  {"Plain", {{"Russian", ""}}},
                  {"Base", {{"Russian", "Duplicate"}}}};
    engine::World::Get().EndBuild();
    EXPECT_EQ(loc->GetLocalFont("Base"), "Cyr");
    EXPECT_EQ(loc->GetLocalFont("Plain"), "Plain") << "no font for the language: the base font";
    EXPECT_EQ(loc->GetLocalFont("Other"), "Other") << "not a base font: itself";
}

TEST_F(LocalizationTest, HugeBinaryAndDamagedTablesNeverStopTheGame) {
    std::string huge;
    // The filler lines are 32 bytes each, so the loop stops at most 131 bytes over the limit, and
    // the LAST line adds 24. The 200 spare bytes therefore cover it all with one allocation.
    huge.reserve(LocalizationController::kMaxTableBytes + 200);
    huge += "FIRST = kept\n";
    // LAST begins at least 100 bytes past the limit, so a reader that stops there cannot see it
    // and GetStr returns the key. The filler has no equals sign and adds no entries.
    while (huge.size() < LocalizationController::kMaxTableBytes + 100)
        huge += "FILLER_LINE_WITH_NO_EQUALS_SIGN\n";
    huge += "LAST = beyond the limit\n";
    Write("Localization_English.xml", huge);
    std::string binary;
    // 7919 is odd, so each run of 256 steps yields every byte value exactly once. The data is the
    // same on every run, and the largest product, about 158 million, fits an int.
    for (int i = 0; i < 20000; ++i) binary += static_cast<char>((i * 7919) % 256);
    Write("Localization_German.xml", binary);

    Start("English");
    LocalizationController* loc = Service();
    EXPECT_EQ(loc->GetStr("FIRST"), "kept");
    EXPECT_EQ(loc->GetStr("LAST"), "LAST");
    EXPECT_TRUE(Logged("warning", "only its first"));

    engine::Prefs::SetString("overrideLang", "German");
    loc->UpdateLanguage();
    // Which entries come out of the noise does not matter, only that whatever is kept is valid
    // UTF-8.
    for (auto& [k, v] : loc->localStrs) {
        EXPECT_TRUE(engine::Utf8::IsValid(k));
        EXPECT_TRUE(engine::Utf8::IsValid(v));
    }
    EXPECT_TRUE(Logged("warning", "is not valid UTF-8"));
}

TEST_F(LocalizationTest, AFolderInPlaceOfATableReadsAsMissing) {
    // On Linux a folder can be opened like a file and only reading from it fails, so a successful
    // open does not prove there is a table.
    std::filesystem::create_directories(dir_ / "Localization" / "Localization_English.xml");
    Write("Localization.xml", "K = base\n");
    Start("English");
    EXPECT_EQ(Service()->GetStr("K"), "base");
}

}  // namespace
