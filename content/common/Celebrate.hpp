// The reward of a finished game (game::Celebration) as every screen builds it: the confetti template
// and the celebration's settings; the screens give the tune and the praise from the sound catalogue.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "game/scenery/Celebration.hpp"

namespace content {

inline constexpr const char* kConfettiTemplate = "Effects/Confetti";

void RegisterConfettiTemplate();
// A celebration on go whose confetti falls in the plane z = depth.
game::Celebration* Celebrate(engine::GameObject* go, float depth, const std::string& tune,
                             std::vector<std::string> praise);

}  // namespace content
