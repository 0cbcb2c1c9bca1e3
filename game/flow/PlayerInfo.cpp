/*
 * Keeps the player's record in memory and copies it to and from the preference store. DeSerialize
 * fills it from the controller's vehicle table, and until then Serrialize writes nothing. Session
 * calls bracket play, and ending a session saves.
 */
#include "game/flow/PlayerInfo.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/prefs.hpp"
#include "game/flow/GameController.hpp"
#include "game/persistence/SecurePrefs.hpp"
#include "game/services/MyAnalytics.hpp"
#include "game/services/Notification.hpp"

namespace game {

// The letter between the numbers keeps keys apart: vehicle 1, piece 12 gives "Puzz_i1j12", while
// vehicle 11, piece 2 gives "Puzz_i11j2". Loading and saving must both use this form.
std::string PlayerInfo::PuzzleKey(int vehicle, int piece) {
    return "Puzz_i" + std::to_string(vehicle) + "j" + std::to_string(piece);
}

void PlayerInfo::OnCreate() {
    Singleton<PlayerInfo>::OnCreate();
    // Every run starts from the defaults: what the last run saved is dropped here.
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
}

void PlayerInfo::OnFrame() {
    GameController::Instance();
}

void PlayerInfo::SetArrowBtnID(int style) {
    arrowBtnID_ = style;
    bool inRange = style >= 0 && static_cast<size_t>(style) < backArrows.size();
    if (!inRange && !backArrows.empty())
        engine::Log::Warning("no back arrow for style " + std::to_string(style));
    // An out-of-range style leaves no sprite, yet its number is kept and saved. With three
    // sprites, style 1 picks the second and style 3 none.
    arrowBtn = inRange ? backArrows[static_cast<size_t>(style)] : nullptr;
}

void PlayerInfo::DeSerialize() {
    if (isDeserialize) return;
    MyAnalytics::DeSerialize();
    isDeserialize = true;
    lvl = IntEnc::DeSerializeFromStr(kLvlKey, 0);

    GameController* controller = GameController::Instance();
    // Zero scenes without a controller also keeps the loop below from using the null pointer.
    totalScenes_ = controller ? controller->GetAnimalCount() : 0;
    pickedPuzzlesForLevel.clear();
    for (int v = 0; v < totalScenes_; ++v) {
        std::vector<IntEnc> pieces;
        int count = controller->GetAnimalPuzzlesCount(v);
        // A vehicle with 3 pieces gets flags for pieces 0 to 2, each 0 when nothing is stored.
        for (int p = 0; p < count; ++p) pieces.push_back(IntEnc::DeSerializeFromStr(PuzzleKey(v, p), 0));
        pickedPuzzlesForLevel[v] = std::move(pieces);
    }
    isPauseLocked = engine::Prefs::GetInt(kPauseLockedKey, 0) == 1;
    SetArrowBtnID(engine::Prefs::GetInt(kArrowBtnKey, 1));
    UpdateNotifications();
}

void PlayerInfo::Serrialize() {
    // Before loading, the fields hold only defaults and the lists are empty, so there is nothing
    // worth writing.
    if (!isDeserialize) return;
    MyAnalytics::Serialize();
    lvl.SerializeStr(kLvlKey);
    // The lists were sized from the vehicle table at loading, so they are what is written.
    for (const auto& [v, pieces] : pickedPuzzlesForLevel)
        for (size_t p = 0; p < pieces.size(); ++p) pieces[p].SerializeStr(PuzzleKey(v, static_cast<int>(p)));
    engine::Prefs::SetInt(kPauseLockedKey, isPauseLocked ? 1 : 0);
    engine::Prefs::SetInt(kArrowBtnKey, arrowBtnID_);
    engine::Prefs::Save();
}

// The pointer leads into the map, so it must not be kept across DeSerialize, which clears the
// lists. Callers turn null into a count of 0.
const std::vector<IntEnc>* PlayerInfo::Pieces(int lvlID) const {
    auto it = pickedPuzzlesForLevel.find(lvlID);
    if (it != pickedPuzzlesForLevel.end()) return &it->second;
    engine::Log::Warning("no puzzle pieces for vehicle " + std::to_string(lvlID) +
                         (isDeserialize ? "" : " (the record is not loaded yet)"));
    return nullptr;
}

int PlayerInfo::PuzzlesForLevel(int lvlID) const {
    const auto* pieces = Pieces(lvlID);
    return pieces ? static_cast<int>(pieces->size()) : 0;
}

int PlayerInfo::UnlockedPuzzlesCount(int lvlID) const {
    const auto* pieces = Pieces(lvlID);
    if (!pieces) return 0;
    IntEnc sum = IntEnc::IntEncZero();
    // The sum equals the number of unlocked pieces as long as each flag is 0 or 1: {1, 0, 1} gives
    // 2.
    for (const IntEnc& flag : *pieces) sum = sum + flag;
    return sum.GetValue();
}

void PlayerInfo::GAStartSession() {
    if (startSession) return;
    MyAnalytics::AddSessionCount();
    startSession = true;
}

void PlayerInfo::GAEndSession() {
    // Only a running session saves here, so pausing and then quitting does not save twice by this
    // route.
    if (startSession) {
        Serrialize();
        SecurePrefs::Save();
    }
    startSession = false;
}

void PlayerInfo::GACardsMenuOpened() {
    MyAnalytics::AddMenuSessionCount();
}

void PlayerInfo::GMiniGameClick(const MiniGameClick& miniGameClick) {
    MyAnalytics::FillMiniGameClick(miniGameClick);
    MyAnalytics::SendFilledAtribute(MiniGameClick::GetTagEventName());
}

void PlayerInfo::UpdateNotifications() {
    if (Notification* n = Notification::Instance()) n->ClearNotification();
}

void PlayerInfo::OnAppFocus(bool /*focused*/) {
    UpdateNotifications();
}

void PlayerInfo::OnAppPause(bool paused) {
    // Saves whether or not a session is running; coming back only refreshes the notifications.
    if (paused) Serrialize();
    UpdateNotifications();
}

void PlayerInfo::OnAppQuit() {
    UpdateNotifications();
    Serrialize();
}

}  // namespace game
