/*
 * Keeps at most one menu per MenuListID in a shared map. Menus enter it in OnCreate and leave it
 * in OnDestroyed. The static show and hide calls reach menus only through this map, so one that
 * has not registered cannot be shown by its ID.
 */
#include "game/flow/AbstractMenu.hpp"

#include <vector>

#include "engine/core/log.hpp"

namespace game {

const char* MenuListIDName(MenuListID id) {
    switch (id) {
        case MenuListID::MAIN:
            return "MAIN";
        case MenuListID::GAME:
            return "GAME";
        case MenuListID::PAUSE:
            return "PAUSE";
        case MenuListID::LOSE:
            return "LOSE";
        case MenuListID::WIN:
            return "WIN";
        case MenuListID::END:
            return "END";
    }
    return "?";
}

std::map<MenuListID, engine::Ref<AbstractMenu>>& AbstractMenu::menuByIDs() {
    // Built at the first call, so it exists before whichever menu registers first.
    static std::map<MenuListID, engine::Ref<AbstractMenu>> registry;
    return registry;
}

void AbstractMenu::RegisterMenu(AbstractMenu* menu) {
    auto& reg = menuByIDs();
    auto it = reg.find(menu->menuID);
    // A stale entry (its menu destroyed without unregistering) does not count as taken.
    if (it != reg.end() && it->second) {
        engine::Log::Warning(std::string("AbstractMenu: Try to register menu, but type of it[") +
                             MenuListIDName(menu->menuID) + "] already registered");
        return;
    }
    reg[menu->menuID] = menu;
}

void AbstractMenu::UnRegisterMenu(AbstractMenu* menu) {
    menuByIDs().erase(menu->menuID);
}

void AbstractMenu::ShowMenu(MenuListID menuID, bool hideOthers) {
    AbstractMenu* target = GetMenu(menuID);
    // An ID with no live menu ends the call before anything is hidden, so the current screen
    // stays.
    if (!target) return;
    if (hideOthers) {
        // Hide is virtual and may change the registry, so the loop runs over a copy of the Refs;
        // for the same reason the target is looked up again before Show.
        std::vector<engine::Ref<AbstractMenu>> others;
        for (auto& [id, m] : menuByIDs())
            if (id != menuID) others.push_back(m);
        for (auto& m : others)
            if (m) m->Hide();
    }
    if ((target = GetMenu(menuID))) target->Show();
}

void AbstractMenu::HideAll() {
    std::vector<engine::Ref<AbstractMenu>> all;
    for (auto& [id, m] : menuByIDs()) all.push_back(m);
    for (auto& m : all)
        if (m) m->Hide();
}

AbstractMenu* AbstractMenu::GetMenu(MenuListID menuID) {
    auto& reg = menuByIDs();
    auto it = reg.find(menuID);
    return it == reg.end() ? nullptr : it->second.get();
}

}  // namespace game
