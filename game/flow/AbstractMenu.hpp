// An overlay menu with a fixed identifier, and the registry that shows one while hiding the others.
#pragma once

#include <map>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/flow/MenuListID.hpp"

namespace game {

class AbstractMenu : public engine::Component {
  public:
    MenuListID menuID = MenuListID::MAIN;
    MenuListID MenuID() const { return menuID; }

    virtual void Show() { gameObject().SetActive(true); }
    virtual void Hide() { gameObject().SetActive(false); }

    static void RegisterMenu(AbstractMenu* menu);
    static void UnRegisterMenu(AbstractMenu* menu);
    static void ShowMenu(MenuListID menuID, bool hideOthers);
    static void HideAll();
    static AbstractMenu* GetMenu(MenuListID menuID);
    static std::map<MenuListID, engine::Ref<AbstractMenu>>& menuByIDs();

  protected:
    void OnCreate() override { RegisterMenu(this); }
    void OnDestroyed() override { UnRegisterMenu(this); }
};

}  // namespace game
