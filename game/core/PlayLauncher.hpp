// The main menu as the card tablet sees it: what loads a vehicle's play scene behind the curtain once the
// tablet's own fade covers the screen. The main menu implements it; the tablet finds it among the
// overlay menus.
#pragma once

#include <string>

namespace game {

class PlayLauncher {
  public:
    virtual void PlayPressNoFade(const std::string& lvl) = 0;

  protected:
    ~PlayLauncher() = default;
};

}  // namespace game
