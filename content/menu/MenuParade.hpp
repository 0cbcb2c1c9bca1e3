// The main menu's decorative animations: vehicles driving along the meadow and flying across the sky now
// and then, one at a time per lane, wheels turning and rotors spinning. Templates "MenuAnims/Road" and
// "MenuAnims/Sky", placed by the menu scene's MainMenuPlay.
#pragma once

namespace content {

inline constexpr const char* kRoadParadeTemplate = "MenuAnims/Road";
inline constexpr const char* kSkyParadeTemplate = "MenuAnims/Sky";

void RegisterMenuParades();

}  // namespace content
