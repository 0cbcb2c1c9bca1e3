// The main-menu level object: created anew by every main-menu load, it frames the main menu.
#pragma once

#include <memory>
#include <string>

#include "game/core/MenuLevel.hpp"

namespace game {

class MainMenuHelper;
class CardsTabletController;
class GameController;

class MainMenuLevel : public MenuLevel {
    ENGINE_COMPONENT(MainMenuLevel)
  public:
    static inline bool isFirstStart = true;

    engine::Ref<MainMenuHelper> mainMenuHelper;
    std::string music;  // clip path
    engine::Ref<CardsTabletController> _cardsTabletController;

    void LoadSound() {}

    void GoToCardsInstrantly() override;
    bool IsMainScreenShown() const override;

    // The level gc made at its last main-menu load, or nullptr (in a play scene, or no controller).
    static MainMenuLevel* Of(const GameController* gc);

  protected:
    void OnFirstFrame() override;
};

}  // namespace game
