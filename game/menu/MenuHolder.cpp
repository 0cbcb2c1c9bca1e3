/*
 * Chooses one sub-menu on the first activation, from the integer carried by the scene load, and
 * switches the others off.
 */
#include "game/menu/MenuHolder.hpp"

#include <any>
#include <cstdint>

#include "engine/core/log.hpp"
#include "game/flow/GameController.hpp"
#include "game/sound/SoundController.hpp"

namespace game {

int MenuHolder::RequestedIndex() {
    if (!GameController::IsExist()) return 0;
    GameController* gc = GameController::Instance();
    if (!gc) return 0;
    // The pointer form of any_cast gives null for an empty value or another type, so such a load
    // falls through to 0 instead of throwing.
    if (const int32_t* i = std::any_cast<int32_t>(&gc->GetLoadedSceneCustomData())) return *i;
    return 0;
}

void MenuHolder::OnCreate() {
    if (SoundController* s = SoundController::Instance()) s->SwitchBackground(music, false);
}

void MenuHolder::OnActivate() {
    // Later activations leave the sub-menus as they are rather than applying the index again.
    if (activatedOnce_) return;
    activatedOnce_ = true;
    int index = RequestedIndex();
    if (index < 0 || static_cast<size_t>(index) >= menu_gos.size()) {
        // A page the scene does not have: show the first rather than none.
        engine::Log::Warning("no sub-menu " + std::to_string(index) + "; showing the first");
        index = 0;
    }
    for (size_t i = 0; i < menu_gos.size(); ++i)
        if (engine::GameObject* go = menu_gos[i].get()) go->SetActive(static_cast<int>(i) == index);
}

}  // namespace game
