// The name banner of the play scenes, and "BannerGallery", a showcase of the banner with each vehicle's
// name in the language in use (start it with --scene BannerGallery --lang NAME).
//
// The banner is a sunny plate that widens with the name on it (WidthAutoSize: 55 units a character, 700
// to 1700 wide, 190 high) and keeps round corners at every width; its label fits inside on one line.
#pragma once

#include <string>

#include "engine/scene/game_object.hpp"
#include "game/hideseek/SceneController.hpp"
#include "game/localization/LocalText.hpp"

namespace content {

struct BannerPlate {
    engine::GameObject* banner = nullptr;  // the plate; its first child is the label
    game::LocalText* label = nullptr;
};

// A banner plate in a canvas, its label showing key (a table key; "" leaves it empty).
BannerPlate BuildBannerPlate(engine::Transform* parent, const std::string& key);

// The play scene's banner: slides down from above the top edge with the tapped vehicle's name and says it.
void BuildNameBanner(game::SceneController* scene);

void RegisterBannerGallery();

}  // namespace content
