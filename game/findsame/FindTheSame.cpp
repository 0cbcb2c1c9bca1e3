/*
 * Runs one deal after another on named timers: OnActivate schedules BuildCards, which lays out the
 * cards and schedules HideAll, and a cleared table schedules BuildCards again. In between, each
 * touch goes through startTouchCallback, where card1 holds the first card of a try and MatchPair
 * settles the second. Mismatched cards wait in cachedToHide until HideDiffrent turns them back.
 */
#include "game/findsame/FindTheSame.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/findsame/Card.hpp"
#include "game/findsame/FindCardAnimal.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

using engine::Log;
using engine::Random;
using engine::Vec3;

void FindTheSame::OnCreate() {
    RegisterMethod("BuildCards", [this] { BuildCards(); });
    RegisterMethod("HideAll", [this] { HideAll(); });
    RegisterMethod("HideDiffrent", [this] { HideDiffrent(); });
    if (TouchLocalController* touch = touchLocalController.get()) {
        // The touch controller may outlive the table, so the callback holds a Ref and does nothing
        // once the table is gone.
        engine::Ref<FindTheSame> self(this);
        touch->startTouchCallback = [self](TouchData& d, engine::Vec2 p) {
            if (self) self->startTouchCallback(d, p);
        };
    }
}

void FindTheSame::OnActivate() {
    CancelInvoke();
    ClearTable();
    Invoke("BuildCards", 0.5);
}

void FindTheSame::OnDeactivate() {
    CancelInvoke();
}

// Makes one new sprite for each entry that has a texture. Without a GameController the pool is
// empty, and BuildCards stops dealing with a warning.
std::vector<std::shared_ptr<engine::Sprite>> FindTheSame::PicturePool() const {
    std::vector<std::shared_ptr<engine::Sprite>> pool;
    GameController* gc = GameController::Instance();
    if (!gc) return pool;
    for (const CardInfo& info : gc->puzzlesForAnimal) {
        Log::Info("it=" + info.name);
        if (info.cardTex)
            pool.push_back(engine::Sprite::FromTexture(info.cardTex, {0.5f, 0.5f}, kPicturePixelsPerUnit));
    }
    return pool;
}

void FindTheSame::BuildCards() {
    Invoke("HideAll", kPreviewSeconds);
    isCompleted = false;
    gameObject().SetActive(true);
    ClearTable();

    const int count = cardsInLine * 2;
    std::vector<int> freeCells;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy =
            engine::Resources::Create(cardHolderTemplate, cardsHolder ? &cardsHolder->transform() : nullptr);
        Card* card = copy ? copy->GetComponent<Card>() : nullptr;
        if (!card) {
            Log::Error("The card template '" + cardHolderTemplate + "' gives no card");
            if (copy) engine::Destroy(copy);
            // The next copy would come from the same template, so creation stops here; the cards
            // already made are still dealt.
            break;
        }
        copy->name = "card" + std::to_string(i);
        if (engine::SpriteDrawer* back = card->backSide.get()) {
            back->sprite = backSide;
            back->flipX = true;
        }
        if (engine::SpriteDrawer* front = card->frontSide.get())
            front->transform().SetLocalScale({1.05f, 1.05f, 1.05f});
        // 180 degrees shows the back; ShowOnScene turns the card face up as it drops.
        copy->transform().SetLocalEulerAngles({0, 180, 0});
        cards.emplace_back(card);
        freeCells.push_back(i);
    }

    std::vector<std::shared_ptr<engine::Sprite>> pool = PicturePool();
    // The bound pair + 1 leaves out an odd last card when creation stopped early.
    for (size_t pair = 0; pair + 1 < cards.size(); pair += 2) {
        if (pool.empty()) {
            Log::Warning("find the same: fewer vehicle pictures than pairs");
            break;
        }
        const int pick = Random::Range(0, static_cast<int>(pool.size()));
        std::shared_ptr<engine::Sprite> picture = pool[static_cast<size_t>(pick)];
        // Taking the picture out of the pool keeps its sprite to one pair, which the comparison in
        // MatchPair relies on.
        pool.erase(pool.begin() + pick);
        for (size_t k : {pair, pair + 1}) {
            Card* card = cards[k].get();
            if (engine::SpriteDrawer* front = card->frontSide.get()) front->sprite = picture;
            card->transform().SetLocalPosition(GetPosFromCellPool(freeCells));
        }
    }

    for (engine::Ref<Card>& ref : cards) {
        const Vec3 at = ref->transform().position();
        // With factor 0.3 a card at world (-1.5, 0) drops after 0.15 s and one at (-0.5, 0) after
        // 0.45 s; one unit higher adds 1.5 s, so the deal runs along the lower row first.
        ref->ShowOnScene((at.x + 2 + 5 * at.y) * hideCardsDelayFactor);
    }
    fixedCount = 0;
    neededCount = count;
}

Vec3 FindTheSame::GetPosFromCellPool(std::vector<int>& freeCells) const {
    if (freeCells.empty()) return {};
    const int pick = Random::Range(0, static_cast<int>(freeCells.size()));
    const int a = freeCells[static_cast<size_t>(pick)];
    freeCells.erase(freeCells.begin() + pick);
    // With cardsInLine 4 and spacing 1, cell 5 is column 1, row 1 and lands at (-0.5, 1); columns
    // 0 to 3 give x from -1.5 to 1.5, centred on the holder.
    const int column = a % cardsInLine, row = a / cardsInLine;
    return {cardSpacing.x * 0.5f +
                cardSpacing.x * (static_cast<float>(column) - static_cast<float>(cardsInLine) * 0.5f),
            cardSpacing.y * static_cast<float>(row), 0};
}

void FindTheSame::HideAll() {
    for (engine::Ref<Card>& card : cards)
        if (card) card->HideUp();
}

void FindTheSame::ClearTable() {
    for (engine::Ref<Card>& card : cards)
        if (card) engine::Destroy(&card->gameObject());
    cards.clear();
    // The old deal's cards are gone: none of them may stay the first of a pair or wait to turn back.
    card1.reset();
    cachedToHide.clear();
}

void FindTheSame::HideDiffrent() {
    for (engine::Ref<Card>& card : cachedToHide)
        if (card && !card->isFixedAngle) card->HideUp();
    cachedToHide.clear();
}

void FindTheSame::startTouchCallback(TouchData&, engine::Vec2) {
    if (FindCardAnimal* mascot = findCardAnimal.get()) mascot->BlowUpParticle(touchLocalController.get());
    TouchLocalController* touch = touchLocalController.get();
    engine::GameObject* hit = touch ? touch->GetTappedObject() : nullptr;
    if (!hit || hit->GetComponent<FindCardAnimal>() || isCompleted) return;
    Card* card = hit->GetComponent<Card>();
    // Refuses the first card of the current try and any card already up, so a card cannot be
    // paired with itself.
    if (!card || card == card1.get() || card->isShowUp) return;

    if (SoundController* sound = SoundController::Instance()) sound->PlayClick();
    card->ShowUp();
    if (!card1) {
        HideDiffrent();
        card1 = card;
        return;
    }
    MatchPair(*card);
    card1.reset();
}

void FindTheSame::MatchPair(Card& card) {
    Card& first = *card1;
    const auto* a = card.frontSide.get();
    const auto* b = first.frontSide.get();
    // Compares sprite objects, not their pictures: BuildCards gave both cards of a pair the same
    // shared sprite.
    if (a && b && a->sprite == b->sprite) {
        card.isFixedAngle = first.isFixedAngle = true;
        card.ShowUp();
        first.ShowUp();
        fixedCount += 2;
        Log::Info("fixedCount=" + std::to_string(fixedCount) + " neededCount=" + std::to_string(neededCount));
        if (fixedCount < neededCount) {
            if (FindCardAnimal* mascot = findCardAnimal.get()) mascot->HappyAnim();
        } else {
            isCompleted = true;
            Log::Info("Find The Same Completed");
            RunWinSequence();
        }
        return;
    }
    cachedToHide.clear();
    cachedToHide.emplace_back(&card);
    cachedToHide.push_back(card1);
    // Touching a new first card empties the list early but leaves the old timer running;
    // uncancelled, it would turn this pair back before its own 0.75 s are over.
    CancelInvoke("HideDiffrent");
    Invoke("HideDiffrent", kMismatchSeconds);
}

void FindTheSame::RunWinSequence() {
    if (FindCardAnimal* mascot = findCardAnimal.get()) mascot->WinAnim(winPeriod);
    for (engine::Ref<Card>& card : cards) {
        if (!card) continue;
        const Vec3 at = card->transform().position();
        // Higher cards leave first: at x -1.5 and factor 0.3, y 1 gives 1.65 s and y 0 gives 3.15
        // s. The delays have to stay below winPeriod, because the next BuildCards destroys these
        // cards.
        card->Invoke("HideFromScene", (at.x + 2 + 5 * (2 - at.y)) * hideCardsDelayFactor);
    }
    Invoke("BuildCards", winPeriod);
}

}  // namespace game
