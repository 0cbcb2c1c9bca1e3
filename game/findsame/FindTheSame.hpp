// The find-the-same table: deals cardsInLine pairs of vehicle cards face up onto two rows, turns them
// face down after a short preview, and lets the child turn two at a time. A pair stays up; a mismatch
// turns back after a moment or at the next card. When every pair is found the mascot celebrates, the
// cards fly away and a new deal follows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "game/input/TouchData.hpp"
#include "game/scenery/Celebration.hpp"

namespace game {

class Card;
class FindCardAnimal;
class TouchLocalController;

class FindTheSame : public engine::Component {
    ENGINE_COMPONENT(FindTheSame)
  public:
    std::shared_ptr<engine::Sprite> backSide;
    int cardsInLine = 4;
    engine::Vec2 cardSpacing{1, 1};
    engine::Ref<engine::GameObject> cardsHolder;
    std::string cardHolderTemplate;  // template path of the card
    engine::Ref<TouchLocalController> touchLocalController;
    engine::Ref<FindCardAnimal> findCardAnimal;
    engine::Ref<Celebration> celebration;  // the reward when the table is cleared; may be absent
    std::vector<engine::Ref<Card>> cards;
    int fixedCount = 0;
    int neededCount = 0;
    bool isCompleted = false;
    engine::Ref<Card> card1;
    std::vector<engine::Ref<Card>> cachedToHide;
    float hideCardsDelayFactor = 0.3f;
    float winPeriod = 10;

    static constexpr float kPreviewSeconds = 2.5f;
    static constexpr float kMismatchSeconds = 0.75f;
    static constexpr float kPicturePixelsPerUnit = 128;

    void BuildCards();
    void HideAll();
    void ClearTable();
    void RunWinSequence();
    void HideDiffrent();
    void startTouchCallback(TouchData& touchData, engine::Vec2 pos);
    // Takes a random cell out of freeCells and gives its place under cardsHolder.
    engine::Vec3 GetPosFromCellPool(std::vector<int>& freeCells) const;

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    std::vector<std::shared_ptr<engine::Sprite>> PicturePool() const;
    void MatchPair(Card& card);
};

}  // namespace game
