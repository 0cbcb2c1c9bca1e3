// The game's own play when nobody touches the screen: the countdown number it shows before each step.
#pragma once

#include "engine/scene/game_object.hpp"

namespace content {

// Puts the auto-play driver and its countdown under the interface service's object and hands it over.
void BuildAutoPlay(engine::GameObject& gui);

}  // namespace content
