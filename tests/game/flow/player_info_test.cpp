/*
 * Checks how the player's record is loaded, saved and closed over whole runs of the game. A run is
 * an engine on a prefs file in a scratch folder, followed by a game controller whose set-up
 * creates and loads the record. Starting another run in the same test resets the statics but keeps
 * the file, so it acts as a relaunch. Results are read from the record in memory, from the prefs
 * store or its JSON file, and from the captured event log, where counting and ordering lines shows
 * how often and when a save was written.
 */
#include "game/flow/PlayerInfo.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/tables/Vehicles.hpp"
#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/notifications.hpp"
#include "engine/platform/prefs.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/TapController.hpp"
#include "game/persistence/SecurePrefs.hpp"
#include "game/services/MyAnalytics.hpp"
#include "game/services/Notification.hpp"
#include "tests/support/runner.hpp"

using namespace game;
namespace fs = std::filesystem;

namespace {

using testing_support::ReadText;

// A backend that fails in two ways: three methods count the call and return false, while
// CancelAllDisplayed throws and is not counted. The count therefore shows that steps went on being
// tried despite the failures.
class FailingNotifications final : public engine::NotificationBackend {
  public:
    int calls = 0;
    bool RegisterChannel(const engine::NotificationChannel&) override { return ++calls, false; }
    bool CancelAllDisplayed() override { throw std::runtime_error("service gone"); }
    bool CancelAll() override { return ++calls, false; }
    bool CancelAllScheduled() override { return ++calls, false; }
};

// A run of the game as far as the record cares: an engine, then the game controller with the
// 16-vehicle table of 9 pieces each, whose set-up creates and loads the record.
class PlayerInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testing_support::ScratchDir("player");
        prefsFile = dir / "prefs.json";
        ResetServices();
        engine::Log::SetQuiet(true);
        engine::EventLog::Get().SetCapture(true);
        engine::EventLog::Get().ClearCaptured();
        SecurePrefs::Configure(SecurePrefsSettings::Defaults());
    }
    void TearDown() override {
        run.reset();
        ResetServices();
        engine::EventLog::Get().SetCapture(false);
        engine::Log::SetQuiet(false);
        fs::remove_all(dir);
    }
    static void ResetServices() {
        PlayerInfo::ResetStaticsForTests();
        Notification::ResetStaticsForTests();
        GameController::ResetStaticsForTests();
        TapController::ResetStaticsForTests();
        MyAnalytics::ResetForTests();
        engine::LocalNotifications::Reset();
    }
    void StartEngine() {
        // The old engine must be gone before the statics are cleared. Leaving it to the assignment
        // below would also build the new engine while the old one was still alive.
        run.reset();
        ResetServices();
        engine::EngineConfig config;
        config.prefsPath = prefsFile.string();
        run = std::make_unique<engine::Engine>(config);
    }
    PlayerInfo& StartGame() {
        StartEngine();
        AddGameController();
        PlayerInfo* p = PlayerInfo::Instance();
        EXPECT_TRUE(p && p->isDeserialize);
        return *p;
    }
    // Its set-up runs when the object becomes active, after the table is filled in.
    static void AddGameController() {
        auto* go = engine::GameObject::Create("Game");
        go->SetActive(false);
        auto* controller = go->AddComponent<GameController>();
        for (const content::VehicleRow& v : content::kVehicles) {
            CardInfo card;
            card.name = v.name;
            card.puzzles = 9;
            controller->puzzlesForAnimal.push_back(card);
        }
        go->SetActive(true);
    }
    int Events(std::string_view needle) const {
        int n = 0;
        for (auto& l : engine::EventLog::Get().Lines()) n += l.find(needle) != std::string::npos;
        return n;
    }
    // Walks from the newest line back and returns whichever needle it meets first, so the result
    // tells which of several events came last. It is empty when none was logged.
    std::string Last(std::initializer_list<std::string_view> needles) const {
        for (auto it = engine::EventLog::Get().Lines().rbegin(); it != engine::EventLog::Get().Lines().rend();
             ++it)
            for (auto n : needles)
                if (it->find(n) != std::string::npos) return std::string(n);
        return "";
    }

    fs::path dir, prefsFile;
    std::unique_ptr<engine::Engine> run;
};

const char* kSave = R"("ev":"prefs","action":"save")";

}  // namespace

TEST_F(PlayerInfoTest, ALaunchEmptiesTheStoreAndLoadsTheDefaults) {
    StartEngine();
    engine::Prefs::SetInt("GUIVol", -3);
    engine::Prefs::SetInt(PlayerInfo::kPauseLockedKey, 1);
    engine::Prefs::SetInt(PlayerInfo::kArrowBtnKey, 2);
    IntEnc(5).SerializeStr("lvl");
    IntEnc(1).SerializeStr(PlayerInfo::PuzzleKey(3, 0));
    // The save puts the seeded values on disk; the next run opens the same file and so has
    // something to empty.
    engine::Prefs::Save();

    PlayerInfo& p = StartGame();
    EXPECT_EQ(nlohmann::json::parse(ReadText(prefsFile)), nlohmann::json::object()) << "emptied and saved";
    EXPECT_EQ(p.lvl.GetValue(), 0);
    EXPECT_FALSE(p.isPauseLocked);
    EXPECT_EQ(p.arrowBtnID(), 1);
    EXPECT_EQ(p.TotalScenesCount(), 16);
    for (int v = 0; v < 16; ++v) {
        EXPECT_TRUE(p.IsSceneAwailable(v));
        EXPECT_EQ(p.PuzzlesForLevel(v), 9);
        EXPECT_EQ(p.UnlockedPuzzlesCount(v), 0);
    }
    EXPECT_FALSE(engine::Prefs::HasKey("GUIVol"));
}

TEST_F(PlayerInfoTest, SavingBeforeLoadingWritesNothing) {
    // No game controller is added, so the record exists but has not been loaded. Saving it now
    // would put defaults over stored progress.
    StartEngine();
    PlayerInfo* p = PlayerInfo::Instance();
    ASSERT_TRUE(p);
    engine::Prefs::SetString("overrideLang", "Russian");
    engine::EventLog::Get().ClearCaptured();
    p->Serrialize();
    EXPECT_EQ(engine::Prefs::Store().Keys(), std::vector<std::string>{"overrideLang"});
    EXPECT_EQ(Events(kSave), 0);
}

TEST_F(PlayerInfoTest, SaveFilesEveryPieceUnderItsOwnKey) {
    PlayerInfo& p = StartGame();
    // As 9 divides by 3, the condition reduces to the piece number: pieces 0, 3 and 6 of each
    // vehicle are picked, which gives the 3 unlocked pieces expected for vehicle 0 below.
    for (int v = 0; v < 16; ++v)
        for (int pc = 0; pc < 9; ++pc) p.pickedPuzzlesForLevel[v][pc] = (v * 9 + pc) % 3 == 0 ? 1 : 0;
    p.lvl = 3;
    p.isPauseLocked = true;
    p.SetArrowBtnID(2);
    engine::EventLog::Get().ClearCaptured();
    p.Serrialize();
    EXPECT_EQ(Events(kSave), 1);

    // "lvl", 144 pieces, two plain settings and two analytics counters.
    EXPECT_EQ(engine::Prefs::Store().size(), 1u + 144u + 2u + 2u);
    EXPECT_EQ(PlayerInfo::PuzzleKey(3, 0), "Puzz_i3j0");
    for (int v = 0; v < 16; ++v)
        for (int pc = 0; pc < 9; ++pc) {
            std::string key = PlayerInfo::PuzzleKey(v, pc);
            // The fallback of -1 is never saved here, so a missing key cannot pass for a stored 0.
            EXPECT_EQ(IntEnc::DeSerializeFromStr(key, -1).GetValue(), (v * 9 + pc) % 3 == 0 ? 1 : 0) << key;
            // rfind with position 0 tests for a prefix: the text starts with its own key and a
            // semicolon, which ties a value to the key it was filed under.
            EXPECT_EQ(SecurePrefs::GetString(key).rfind(key + ";", 0), 0u) << key;
        }
    EXPECT_EQ(IntEnc::DeSerializeFromStr("lvl", -1).GetValue(), 3);
    EXPECT_EQ(engine::Prefs::GetInt(PlayerInfo::kPauseLockedKey), 1);
    EXPECT_EQ(engine::Prefs::GetInt(PlayerInfo::kArrowBtnKey), 2);
    EXPECT_EQ(p.UnlockedPuzzlesCount(0), 3);

    // A second load in the same run never overwrites what is in memory.
    p.lvl = 7;
    // The store still says 3, so a load that really ran would bring lvl back from 7 to 3.
    p.DeSerialize();
    EXPECT_EQ(p.lvl.GetValue(), 7);

    // The file holds the same entries.
    auto file = nlohmann::json::parse(ReadText(prefsFile));
    EXPECT_EQ(file.size(), 149u);
    EXPECT_EQ(file[PlayerInfo::kPauseLockedKey], nlohmann::json({{"int", 1}}));
}

TEST_F(PlayerInfoTest, SessionsOpenAndCloseOnce) {
    PlayerInfo& p = StartGame();  // the game controller opened the first session
    EXPECT_TRUE(p.startSession);
    EXPECT_EQ(MyAnalytics::comulativesession, 1);
    p.GAStartSession();
    EXPECT_EQ(MyAnalytics::comulativesession, 1);
    engine::EventLog::Get().ClearCaptured();
    p.GAEndSession();
    // The number of saves at the first end is taken as found; what matters is that the second end
    // adds none.
    int saves = Events(kSave);
    EXPECT_GE(saves, 1);
    p.GAEndSession();
    EXPECT_EQ(Events(kSave), saves) << "the second end saves nothing";
    p.GAStartSession();
    EXPECT_EQ(MyAnalytics::comulativesession, 2);
    p.GACardsMenuOpened();
    p.GMiniGameClick(MiniGameClick::MATCH2);
    EXPECT_EQ(MyAnalytics::analitic_attributes["type"], "MATCH2");
    EXPECT_EQ(MyAnalytics::analitic_attributes["session"], "2");
    p.Serrialize();
    EXPECT_EQ(engine::Prefs::GetInt(MyAnalytics::kSessionKey), 2);
    EXPECT_EQ(engine::Prefs::GetInt(MyAnalytics::kMenuSessionKey), 1);
}

TEST_F(PlayerInfoTest, PauseAndQuitSaveWhileFocusOnlyClearsNotifications) {
    StartGame();
    engine::EventLog::Get().ClearCaptured();
    run->SetFocused(false);
    EXPECT_EQ(Events(R"("action":"cancel_all")"), 1);
    EXPECT_EQ(Events(kSave), 0);
    run->SetPaused(true);
    EXPECT_EQ(Events(kSave), 1) << "every save of the pause in one write";
    run->SetPaused(false);
    // Both needles are passed so that a save after the resume would be returned instead; the last
    // event has to be the cancelling of scheduled notifications.
    EXPECT_EQ(Last({kSave, R"("action":"cancel_scheduled")"}), R"("action":"cancel_scheduled")");

    engine::EventLog::Get().ClearCaptured();
    run->Shutdown();
    EXPECT_EQ(Events(kSave), 1);
    EXPECT_GE(Events(R"("action":"cancel_all")"), 1);
    EXPECT_EQ(Last({kSave, R"("action":"cancel_scheduled")"}), kSave) << "quitting clears, then saves";
}

TEST_F(PlayerInfoTest, FailingNotificationsNeitherStopNorBreakTheRecord) {
    StartEngine();
    auto failing = std::make_unique<FailingNotifications>();
    FailingNotifications* service = failing.get();
    // The backend goes in after StartEngine, which resets the notifications, and before the
    // controller, whose set-up already calls them. StartGame leaves no gap for this.
    engine::LocalNotifications::SetBackend(std::move(failing));
    AddGameController();
    ASSERT_TRUE(PlayerInfo::Instance()->isDeserialize);
    EXPECT_GE(service->calls, 3) << "every step is tried even after a failure";

    engine::EventLog::Get().ClearCaptured();
    run->Shutdown();
    EXPECT_GE(Events(kSave), 1) << "the record still saves on quit";
    EXPECT_GE(Events("cancelling the displayed notifications failed"), 1);
    EXPECT_TRUE(nlohmann::json::parse(ReadText(prefsFile)).contains(SecurePrefs::md5("lvl")));
}

// The runner's check: a run that saves leaves a readable file; random bytes in its place cost one
// warning and are replaced by the next run.
TEST_F(PlayerInfoTest, ADamagedFileCostsOneWarning) {
    StartGame();
    run->Shutdown();
    // With exceptions turned off, a broken file parses to a discarded value, which is no object,
    // so the check fails instead of throwing.
    ASSERT_TRUE(nlohmann::json::parse(ReadText(prefsFile), nullptr, false).is_object());

    // The explicit length keeps the zero byte, which would otherwise end the string after two
    // bytes. The temporary stream closes at the end of the statement, so the bytes are written out
    // before the next start.
    std::ofstream(prefsFile, std::ios::binary) << std::string("\x13\x9f\x00\xffrandom\x80", 11);
    engine::EventLog::Get().ClearCaptured();
    StartGame();
    EXPECT_EQ(Events(R"("level":"warning")"), 1);
    run->Shutdown();
    EXPECT_TRUE(nlohmann::json::parse(ReadText(prefsFile), nullptr, false).is_object());
}
