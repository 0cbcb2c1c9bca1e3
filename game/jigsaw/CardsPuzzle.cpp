/*
 * Runs one jigsaw round at a time: SellectCard creates a card, StartLevel cuts it into pieces and
 * starts the zoom, taps uncover pieces, and FinishPuzzle follows once the count reaches the grid's
 * size. The waits in between are named Invoke calls, so a CancelInvoke decides which of them still
 * happen. Step hands the old card over to the cards list and selects the next one; Slide moves the
 * listed cards every frame and destroys those that have left.
 */
#include "game/jigsaw/CardsPuzzle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/flow/AbstractMenu.hpp"
#include "game/flow/GUIController.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/PlayerInfo.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/jigsaw/PuzzleMenuHolder.hpp"
#include "game/scenery/Particle.hpp"

namespace game {

using engine::Vec3;

namespace {

constexpr int kFallbackVehicleCount = 16;

// Falls back when there is no PlayerInfo or it counts no scenes. The result is always above zero,
// which Wrap needs as its divisor.
int VehicleCount() {
    PlayerInfo* p = PlayerInfo::Instance();
    int n = p ? p->TotalScenesCount() : 0;
    return n > 0 ? n : kFallbackVehicleCount;
}

// A C++ remainder takes the sign of the dividend, so n is added back: with n = 16, -1 becomes (-1
// + 16) % 16 = 15, and 16 becomes 0.
int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

}  // namespace

CardsPuzzle::CardsPuzzle() {
    RegisterMethod("EnablePieceTaps", [this] { EnablePieceTaps(); });
    RegisterMethod("ActivatePuzzle", [this] { ActivatePuzzle(); });
    RegisterMethod("FinishPuzzle", [this] { FinishPuzzle(); });
    RegisterMethod("_showGUI", [this] {
        if (engine::AnimationPlayer* gui = guiMenu.get()) gui->Play("ShowUp");
    });
}

void CardsPuzzle::OnCreate() {
    // The handler holds a Ref and checks it on each touch, because the touch component that stores
    // it may outlast this level.
    engine::Ref<CardsPuzzle> self(this);
    if (TouchLocalController* touch = touchLocalController.get())
        touch->startTouchCallback = [self](TouchData& d, engine::Vec2 pos) {
            if (CardsPuzzle* level = self.get()) level->TouchCallback(d, pos);
        };
    if (MyParticleSystem* system = myParticleSystem.get()) system->blowParticle = blowParticles;
}

void CardsPuzzle::OnActivate() {
    if (engine::AnimationPlayer* gui = guiMenu.get()) gui->Play("ShowUp");
    if (engine::GameObject* play = puzzlePlayBtn.get()) play->SetActive(true);
    CancelInvoke();
    SellectCard(Wrap(sceneId, VehicleCount()));
}

void CardsPuzzle::SellectCard(int sceneID) {
    isFinishPuzzle = false;
    if (CardData* old = tapedCard.get()) engine::Destroy(&old->gameObject());
    tapedCard = nullptr;
    engine::GameObject* go = engine::Resources::Create(cardTemplate, &transform());
    CardData* card = go ? go->GetComponent<CardData>() : nullptr;
    if (!card) {
        engine::Log::Error("the card template \"" + cardTemplate + "\" has no CardData");
        if (go) engine::Destroy(go);
        return;
    }
    tapedCard = card;
    go->transform().SetPosition({0, 0, 0});
    card->levelID = sceneID;
    // The upper bound is left out, so the grid has 2, 3 or 4 pieces a side and a round takes 4, 9
    // or 16 uncoverings.
    puzzleDimm = engine::Random::Range(2, 5);
    PuzzleMenuHolder* board = card->puzzleMenuHolder.get();
    if (board) {
        board->isGameOnly = true;
        board->puzzleLevelID = card->levelID;
    }
    // Runs before the material is set below, because SetMesh can put openPuzzleMat on the drawer
    // and would replace basicCardPuzzleMat.
    card->SetMesh(false, true);
    if (engine::MeshDrawer* bg = card->background.get()) {
        GameController* gc = GameController::Instance();
        if (basicCardPuzzleMat) bg->material = basicCardPuzzleMat;
        if (auto picture = gc ? gc->GetAnimalImage(sceneID) : nullptr)
            bg->materialInstance().SetMainTexture(std::move(picture));
    }
    engine::Log::Info("tapedCard.levelID : " + std::to_string(card->levelID));
    if (board) board->touchLocalController = touchLocalController;
    card->zoomInFactor = 0;
    go->transform().SetLocalScale({30, 30, 30});
    // The zoom eases the scale toward finalScale, so a value other than the current 30 would make
    // the card change size on the way.
    card->finalScale = {30, 30, 30};
    if (board) board->BuildGamePuzzle();
    // Opens this gate for the new card, as a CancelInvoke may have dropped the ActivatePuzzle that
    // was due to open it.
    isPuzzleCanTapped2 = true;
}

void CardsPuzzle::StartLevel() {
    CardData* card = tapedCard.get();
    if (!card) return;
    uncoveredCount = 0;
    if (PuzzleMenuHolder* board = card->puzzleMenuHolder.get()) {
        board->BuildPuzzle({static_cast<float>(puzzleDimm), static_cast<float>(puzzleDimm)}, 3, -0.3f);
        for (PuzzlePart* p : board->Pieces()) p->uncoverEffectTemplate = uncoverEffectTemplate;
        board->transform().SetLocalScale({0.33f, 0.33f, 0.33f});
    }
    if (engine::MeshDrawer* bg = card->background.get()) bg->SetEnabled(false);
    EndCardpress();
    // Set after EndCardpress, because RunZoomToMe writes a zoomTo of its own from zoomInZ and
    // would overwrite an earlier value.
    card->zoomTo = {0, 0, 2.6f};
    if (engine::AnimationPlayer* gui = guiMenu.get()) gui->Play("HideUp");
    if (engine::GameObject* play = puzzlePlayBtn.get()) play->SetActive(false);
}

void CardsPuzzle::EndCardpress() {
    // Drops calls left from the last round, such as the _showGUI that FinishPuzzle schedules ten
    // seconds ahead, which would bring the menu back during play.
    CancelInvoke();
    if (CardData* card = tapedCard.get()) card->RunZoomToMe();
    if (PopUpController* popups = PopUpController::Instance()) popups->CloseAll();
    CancelInvoke();
    // Two seconds leave room for the zoom and for the blow-up, which the card starts after 0.35
    // seconds.
    Invoke("EnablePieceTaps", kTapsAfter);
}

void CardsPuzzle::EnablePieceTaps() {
    if (GUIController* gui = GUIController::Instance()) gui->SetEventSystemActive(true);
    isPuzzleCanTapped = true;
}

void CardsPuzzle::TouchCallback(TouchData&, engine::Vec2) {
    TouchLocalController* touch = touchLocalController.get();
    // A tap that pops a bubble is used up here and uncovers no piece. The check comes before the
    // gates below, so bubbles can be popped while pieces are locked.
    if (BlowUpParticle(touch)) return;
    CardData* card = tapedCard.get();
    GUIController* gui = GUIController::Instance();
    if (!card || !isPuzzleCanTapped || !isPuzzleCanTapped2 || !touch) return;
    if (gui && !gui->IsEventSystemActive()) return;
    PuzzleMenuHolder* board = card->puzzleMenuHolder.get();
    if (!board) return;
    Vec3 tapped =
        touch->GetTapOnPlane(engine::Input::pointerPosition(), {0, 0, -1}, card->transform().position().z);
    float d = 0;
    PuzzlePart* piece = board->FindClosest(tapped, d);
    // During play the nearest piece is taken at whatever distance; once the puzzle is finished,
    // the tap must also be within reach of it.
    if (!piece || (isFinishPuzzle && d > kReplayReachSq)) return;
    // Read before UncoverMe so that only first uncoverings count. A piece can be tapped again
    // without bringing the finish closer.
    const bool before = piece->wasUncovered;
    piece->UncoverMe();
    // Holds back further pieces until ActivatePuzzle runs 0.15 seconds later.
    isPuzzleCanTapped2 = false;
    // The count rises only for a newly uncovered piece, so the equality holds once per round: on a
    // 3 x 3 grid, at the ninth.
    if (!before && ++uncoveredCount == puzzleDimm * puzzleDimm) Invoke("FinishPuzzle", kFinishAfter);
    Invoke("ActivatePuzzle", kSecondTapAfter);
}

bool CardsPuzzle::BlowUpParticle(TouchLocalController* touch) {
    // Only the first call in a frame can pop a bubble; OnAfterFrame clears the flag. Later calls
    // return false and go on to the pieces.
    if (isAlreadyTapped) return false;
    isAlreadyTapped = true;
    MyParticleSystem* system = myParticleSystem.get();
    if (!touch || !system) return false;
    Vec3 p = touch->GetTapInSceneCoord();
    for (auto& ref : system->particles) {
        Particle* particle = ref.get();
        if (!particle || !(particle->lifeTime > 0)) continue;
        Vec3 at = particle->transform().position();
        // The reach is a square, not a circle: a bubble 5.9 off in both x and y still pops,
        // although it is about 8.3 away.
        if (std::abs(at.x - p.x) < kPopReach && std::abs(at.y - p.y) < kPopReach) {
            particle->lifeTime = 0;
            return true;
        }
    }
    return false;
}

void CardsPuzzle::FinishPuzzle() {
    isFinishPuzzle = true;
    emmitParticle = true;
    if (CardData* card = tapedCard.get()) {
        // The zoom would keep writing the card's transform, so it is stopped before the clip
        // starts.
        card->DisableAllAction();
        if (engine::AnimationPlayer* anim = card->cardBaseAnim.get()) anim->Play("PuzzleBuilded");
    }
    if (Celebration* party = celebration.get()) party->Play();
    // Brings back the menu only; the play button stays hidden until Step or OnActivate shows it.
    Invoke("_showGUI", kButtonsBackAfter);
}

void CardsPuzzle::Step(int direction) {
    isFinishPuzzle = false;
    emmitParticle = false;
    if (engine::GameObject* play = puzzlePlayBtn.get()) play->SetActive(true);
    if (CardData* old = tapedCard.get()) {
        old->SetMesh(false, true);
        if (engine::MeshDrawer* bg = old->background.get()) {
            // SetMesh may just have changed the material, so the sliding one is put back with the
            // same picture carried over.
            auto picture = bg->drawMaterial().mainTexture();
            if (basicCardPuzzleMat) bg->material = basicCardPuzzleMat;
            bg->materialInstance().SetMainTexture(std::move(picture));
        }
        // For the next card, direction +1, the old one leaves to the left and the new one starts
        // at +30 and eases to 0; going back mirrors this.
        CardsRemoveData leaving{direction > 0 ? -1 : 1, 10, true};
        // A card that is still sliding in already has an entry. It is turned into a leaving one,
        // since a second entry would pull the same card two ways.
        auto it = std::find_if(cards.begin(), cards.end(), [old](auto& e) { return e.first.get() == old; });
        if (it != cards.end())
            it->second = leaving;
        else
            cards.emplace_back(old, leaving);
    }
    // Cleared first, or SellectCard would destroy the old card before Slide has moved it out.
    tapedCard = nullptr;
    const int n = VehicleCount();
    // Going down, the index jumps from 0 to the last vehicle; going up, it keeps counting and only
    // the value passed on is wrapped, so with 16 vehicles 16 selects vehicle 0.
    sceneId += direction;
    if (sceneId < 0) sceneId = n - 1;
    SellectCard(Wrap(sceneId, n));
    if (CardData* card = tapedCard.get()) {
        cards.emplace_back(card, CardsRemoveData{0, 10, false});
        card->transform().SetPosition({direction > 0 ? cardsSlideBorder : -cardsSlideBorder, -5, 0});
        SetCardAlpha(*card, 0);
    }
}

void CardsPuzzle::SetCardAlpha(CardData& card, float alpha) {
    if (engine::MeshDrawer* bg = card.background.get()) bg->materialInstance().SetColor({1, 1, 1, alpha});
}

// A card without a drawer counts as opaque, so an entering one ends its slide at once.
float CardsPuzzle::CardAlpha(const CardData& card) {
    engine::MeshDrawer* bg = card.background.get();
    return bg ? bg->drawMaterial().color().a : 1;
}

void CardsPuzzle::Slide() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // Shares of the remaining gap closed this frame: at 1/60 second a is 0.15 and b is 0.03. The
    // clamp to 1 makes a long frame land on the target, not beyond it.
    const float a = std::clamp(dt * 9, 0.0f, 1.0f), b = std::clamp(dt * 1.8f, 0.0f, 1.0f);
    for (auto& [ref, data] : cards) {
        CardData* card = ref.get();
        if (!card) continue;
        engine::Transform& t = card->transform();
        Vec3 p = t.position();
        // Height is eased twice, which bends the path: h runs quickly from 10 toward its end value
        // while the card follows h slowly. For an entering card at 1/60 second, h drops to 8.5 and
        // y rises from -5 to about -4.6.
        data.h += a * ((data.isHide ? -10.0f : 0.0f) - data.h);
        const float targetX = cardsSlideBorder * static_cast<float>(data.side);
        t.SetPosition({p.x + a * (targetX - p.x), p.y + b * (data.h - p.y), p.z});
        float alpha = CardAlpha(*card);
        bool ended;
        if (data.isHide) {
            t.SetLocalScale(Vec3::Lerp(t.localScale(), {0, 0, 0}, b));
            SetCardAlpha(*card, alpha + (0 - alpha) * a);
            ended = std::abs(p.x - targetX) < 0.5f;
        } else {
            alpha += (1 - alpha) * a;
            SetCardAlpha(*card, alpha);
            ended = alpha > 0.95f;
        }
        // Ended cards are only collected here, because erasing from cards inside its own loop
        // would invalidate the iteration.
        if (ended) trashCards.push_back(ref);
    }
    for (auto& ref : trashCards) {
        auto it = std::find_if(cards.begin(), cards.end(), [&](auto& e) { return e.first == ref; });
        if (it == cards.end()) continue;
        // Only a card that slid out is destroyed; one that slid in just leaves the list.
        if (it->second.isHide)
            if (CardData* card = ref.get()) engine::Destroy(&card->gameObject());
        cards.erase(it);
    }
    trashCards.clear();
    // Clears entries whose card was destroyed elsewhere, as when OnActivate selects anew during a
    // slide.
    std::erase_if(cards, [](auto& e) { return !e.first; });
}

void CardsPuzzle::EmitParticles() {
    MyParticleSystem* system = myParticleSystem.get();
    // FinishPuzzle switches the bubbles on and Step switches them off.
    if (!emmitParticle || !system) return;
    emmitTime += static_cast<float>(engine::Time::deltaTime());
    if (emmitTime < emmitRate) return;
    const float r = engine::Random::Range(emmitRateRange.x, emmitRateRange.y);
    emmitRate = system->spawnPeriod + r;
    emmitTime = emmitRate - emmitTime;
    Vec3 at = system->transform().position();
    system->SpawnParticle(
        {at.x + engine::Random::Range(-15.0f, 15.0f), at.y + engine::Random::Range(-5.0f, 5.0f), at.z});
}

void CardsPuzzle::ReturnCardOnPlace() {
    CardData* card = tapedCard.get();
    if (!card) return;
    // Keeps a pending finish or menu return from arriving after the main menu is shown.
    CancelInvoke();
    AbstractMenu::ShowMenu(MenuListID::MAIN, true);
    card->RunZoomOutOfMe();
}

void CardsPuzzle::DescribeForDump(engine::Json& object) const {
    const CardData* card = tapedCard.get();
    // The vehicle is -1 while no card is selected, for example after its template failed to load.
    object["vehicle"] = card ? card->levelID : -1;
    object["finished"] = isFinishPuzzle;
}

void CardsPuzzle::OnFrame() {
    Slide();
    EmitParticles();
}

}  // namespace game
