// The player record: level numbers, one flag per jigsaw piece of every vehicle, the back-arrow style
// and the pause lock. Empties the preference store when created (every run starts from the
// defaults), loads once per run, and saves on pause, quit, session end and when the options close.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Singleton.hpp"
#include "game/persistence/IntEnc.hpp"
#include "game/services/MiniGameClick.hpp"

namespace engine {
struct Sprite;
}

namespace game {

class PlayerInfo : public Singleton<PlayerInfo> {
    ENGINE_COMPONENT(PlayerInfo)
  public:
    static inline const char* kLvlKey = "lvl";
    static inline const char* kPauseLockedKey = "isPauseLocked";
    static inline const char* kArrowBtnKey = "arrowBtnID";
    // "Puzz_i" + vehicle + "j" + piece.
    static std::string PuzzleKey(int vehicle, int piece);

    IntEnc lvl;
    IntEnc nextLvl;
    IntEnc lastLvl;
    bool startSession = false;
    bool isDeserialize = false;
    std::map<int, std::vector<IntEnc>> pickedPuzzlesForLevel;
    std::shared_ptr<engine::Sprite> arrowBtn;
    std::vector<std::shared_ptr<engine::Sprite>> backArrows;  // scene setting, indexed by style
    bool isPauseLocked = false;

    // The arrow style; setting it also sets arrowBtn to that entry of backArrows (none when the
    // style is outside the list).
    int arrowBtnID() const { return arrowBtnID_; }
    void SetArrowBtnID(int style);

    void AfterInitInstance() override {}

    void DeSerialize();
    void Serrialize();
    // Every vehicle is available to play.
    bool IsSceneAwailable(int /*sceneID*/) const { return true; }
    int TotalScenesCount() const { return totalScenes_; }
    int PuzzlesForLevel(int lvlID) const;
    int UnlockedPuzzlesCount(int lvlID) const;

    void GAStartSession();
    void GAEndSession();
    void GACardsMenuOpened();
    void GMiniGameClick(const MiniGameClick& miniGameClick);

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

  private:
    void UpdateNotifications();
    const std::vector<IntEnc>* Pieces(int lvlID) const;

    int arrowBtnID_ = 0;
    int totalScenes_ = 0;
};

}  // namespace game
