// One card of the find-the-same table: it turns about its vertical axis between its front (0 degrees)
// and its back (180), drops onto its place with a small dip, and flies away up and out. Matched cards
// stay face up. The turn is stepped per frame, not by time.
#pragma once

#include "engine/render/sprite_drawer.hpp"
#include "engine/scene/component.hpp"

namespace game {

class Card : public engine::Component {
    ENGINE_COMPONENT(Card)
  public:
    engine::Ref<engine::SpriteDrawer> backSide;
    engine::Ref<engine::SpriteDrawer> frontSide;
    float angle = 0;
    float toAngle = 0;
    bool isFixedAngle = false;
    bool isShowUp = false;
    bool isHideFromScene = false;
    bool isShowOnScene = false;
    float hideTime = 0;
    engine::Vec3 endPos;
    engine::Vec3 endPosShifted;
    float lerp = 0.1f;

    bool IsShowUp() const { return isShowUp; }
    void ShowUp();
    void HideUp();
    // Lifts the card to height 2 above its place; after t seconds it drops onto it, turning face up.
    void ShowOnScene(float t);
    void HideFromScene();

    // The card's drop and fly-away start and end this high (world units).
    static constexpr float kOffTableHeight = 2;

    // Dumps tell outside tests which way up the card is: "card": {"up", "matched", "angle"}.
    void DescribeForDump(engine::Json& object) const override;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void StartDrop();
    void StepTurn();
    void StepMotion();
    void ShowFacingSide();
};

}  // namespace game
