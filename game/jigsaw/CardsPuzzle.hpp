// The jigsaw level: one vehicle card in the middle of the screen, next / previous buttons that slide the
// cards sideways, and a start button. On start the card zooms in and falls apart into a random 2 x 2 to
// 4 x 4 jigsaw scattered over the screen; every tap uncovers the piece nearest to the finger. When every
// piece has been uncovered once the card celebrates and bubbles rise that the child can pop.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_player.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/component.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/input/TouchData.hpp"
#include "game/jigsaw/CardData.hpp"
#include "game/scenery/MyParticleSystem.hpp"

namespace game {

class CardsPuzzle : public engine::Component {
    ENGINE_COMPONENT(CardsPuzzle)
  public:
    struct CardsRemoveData {
        int side = 0;  // -1 out to the left, +1 out to the right, 0 in to the centre
        float h = 0;   // the moving height target
        bool isHide = false;
    };

    static constexpr float kTapsAfter = 2, kSecondTapAfter = 0.15f, kFinishAfter = 1.3f,
                           kButtonsBackAfter = 10;
    static constexpr float kPopReach = 5.95f, kReplayReachSq = 20;

    std::string cardTemplate;  // template path of the CardData cloned for each vehicle
    engine::Ref<TouchLocalController> touchLocalController;
    engine::Ref<CardData> tapedCard;
    std::shared_ptr<engine::Material> basicCardPuzzleMat;
    std::string uncoverEffectTemplate;
    engine::Ref<engine::AnimationPlayer> guiMenu;  // "ShowUp", "HideUp"
    engine::Ref<engine::GameObject> puzzlePlayBtn;
    // Cards sliding in or out, in the order they started.
    std::vector<std::pair<engine::Ref<CardData>, CardsRemoveData>> cards;
    std::vector<engine::Ref<CardData>> trashCards;
    bool isPuzzleCanTapped = false;
    bool isPuzzleCanTapped2 = true;
    bool isFinishPuzzle = false;
    int sceneId = 0;
    float cardsSlideBorder = 30;
    int uncoveredCount = 0;
    int puzzleDimm = 7;
    bool emmitParticle = false;
    float emmitTime = 0;
    float emmitRate = 1.85f;
    engine::Vec2 emmitRateRange{0.2f, 0.6f};
    engine::Ref<MyParticleSystem> myParticleSystem;
    engine::Ref<engine::ParticleEffect> blowParticles;
    bool isAlreadyTapped = false;

    CardsPuzzle();

    void NextPuzzle() { Step(+1); }
    void PrevPuzzle() { Step(-1); }
    void StartLevel();
    void ReturnCardOnPlace();
    void TouchCallback(TouchData& touchData, engine::Vec2 pos);
    void EnablePieceTaps();
    void ActivatePuzzle() { isPuzzleCanTapped2 = true; }
    void FinishPuzzle();
    void SellectCard(int sceneID);
    void EndCardpress();
    bool BlowUpParticle(TouchLocalController* touch);
    // Dumps name the vehicle in the middle and whether its jigsaw is finished.
    void DescribeForDump(engine::Json& object) const override;

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnAfterFrame() override { isAlreadyTapped = false; }

  private:
    void Step(int direction);
    void Slide();
    void EmitParticles();
    static void SetCardAlpha(CardData& card, float alpha);
    static float CardAlpha(const CardData& card);
};

}  // namespace game
