// The main-menu level object: created anew by every main-menu load, it frames the main menu.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.hpp"

namespace game {

class MainMenuHelper;
class CardsTabletController;

class MainMenuLevel : public engine::Component {
    ENGINE_COMPONENT(MainMenuLevel)
  public:
    static inline bool isFirstStart = true;

    engine::Ref<MainMenuHelper> mainMenuHelper;
    std::string music;  // clip path
    engine::Ref<CardsTabletController> _cardsTabletController;

    void LoadSound() {}

  protected:
    void OnFirstFrame() override;
};

}  // namespace game
