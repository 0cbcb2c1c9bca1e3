// The card tablet: the vehicle-choice screen of the main menu. One card per vehicle, laid out in rows by
// the screen's shape; every activation lays them out afresh (a little jitter and tilt) and sends them
// flying out of the book. A tap on a card clicks, switches interface input off, fades and starts that
// vehicle's play scene.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/drawer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/TabletCard.hpp"
#include "game/input/TouchData.hpp"

namespace game {

class TouchLocalController;

class CardsTabletController : public engine::Component {
    ENGINE_COMPONENT(CardsTabletController)
  public:
    // Cards are chosen only within this squared distance (x and y) of the tap.
    static constexpr float kMaxPressDistanceSq = 179;

    std::string cardTemplate;  // template path of a card (a TabletCard)
    engine::Ref<TouchLocalController> touchLocalController;
    engine::Ref<engine::Drawer> blackPlane;
    engine::Ref<engine::GameObject> book;
    std::vector<engine::Ref<TabletCard>> cards;
    std::map<int, engine::Ref<TabletCard>> cardsByID;
    bool isEnable = false;
    float scale = 13.5f;
    int cachedSceneID = 0;
    engine::Vec2 lineStep{17.5f, 18};
    int l2 = 5;
    bool endShift = false;

    void CardPress(TouchData& touchData, engine::Vec2 pos);
    void load();

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void LayOut();
};

}  // namespace game
