/*
 * Swaps the sprite once at creation; if the service, the logo or the sprite drawer is absent, the
 * object keeps its designed picture.
 */
#include "game/localization/LocalizeImage.hpp"

#include "engine/render/sprite_drawer.hpp"
#include "game/localization/LocalizationController.hpp"

namespace game {

void LocalizeImage::OnCreate() {
    LocalizationController* loc = LocalizationController::Instance();
    if (!loc || loc->SystemLang() != "Russian" || !russianLogo) return;  // no logo set: keep the picture
    if (engine::SpriteDrawer* d = gameObject().GetComponent<engine::SpriteDrawer>()) d->sprite = russianLogo;
}

}  // namespace game
