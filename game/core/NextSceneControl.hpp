// The in-game menu's next-scene control as a play scene sees it: offered while everything the scene hid
// is found. The in-game menu implements it; play scenes find it among the overlay menus.
#pragma once

namespace game {

class NextSceneControl {
  public:
    virtual void OfferNext(bool offered) = 0;

  protected:
    ~NextSceneControl() = default;
};

}  // namespace game
