/*
 * Looks up the image on its own object at each activation and leaves the null checks to
 * ApplyBackArrow.
 */
#include "game/menu/ChosenArrow.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/menu/MainMenu.hpp"

namespace game {

void ChosenArrow::OnActivate() {
    ApplyBackArrow(gameObject().GetComponent<engine::UiImage>());
}

}  // namespace game
