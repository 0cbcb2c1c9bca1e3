// The main-menu level as the game flow sees it: the controller makes one at every main-menu load, keeps
// it while the main menu shows and asks it only these two things; the menu's level object answers them.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class MenuLevel : public engine::Component {
  public:
    // Straight to the card tablet, without its fly-in (back from a play scene).
    virtual void GoToCardsInstrantly() = 0;
    // Whether the main screen shows (not the tablet, a game or the options).
    virtual bool IsMainScreenShown() const = 0;
};

}  // namespace game
