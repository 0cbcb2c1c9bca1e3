// A simple level picker: loads the named scene behind the curtain and opens the curtain once loaded.
#pragma once

#include <string>

#include "game/menu/MenuAbstract.hpp"

namespace game {

class SelectMenu : public MenuAbstract {
    ENGINE_COMPONENT(SelectMenu)
  public:
    void PlayPress(const std::string& level);
};

}  // namespace game
