// Picks one of several sub-menus per scene: the one whose index came as the scene load's custom data
// (an integer), else the first. Starts its music when created.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class MenuHolder : public engine::Component {
    ENGINE_COMPONENT(MenuHolder)
  public:
    std::vector<engine::Ref<engine::GameObject>> menu_gos;
    std::string music;  // clip path; "" plays nothing

    // The sub-menu index the current scene load asks for (0 without an integer).
    static int RequestedIndex();

  protected:
    void OnCreate() override;
    void OnActivate() override;

  private:
    bool activatedOnce_ = false;
};

}  // namespace game
