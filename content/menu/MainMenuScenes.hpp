// The main-menu scenes ("0_MainMenu", "MainMenu") and the main-menu level template with its screens.
#pragma once

namespace content {

void RegisterMainMenu();

}  // namespace content
