// The start of the game: the loading screen (the first scene) and "0_Init", which holds the services.
#pragma once

#include "engine/core/math.hpp"

namespace content {

inline constexpr const char* kLoadingScene = "Loading";
void RegisterBootScenes();

// The colour every full-screen fade uses, so that one fade hands over to the next without a flash.
engine::Color FadeColor();

}  // namespace content
