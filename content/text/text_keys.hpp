// Keys of the text tables (content/text/Localization_*.xml). Scene labels carry one of these as their
// design-time text; the localization service swaps it for the text of the language in use.
#pragma once

namespace content::text {

// The name banner of a play scene shows vehicle name + kNameSuffix ("Taxi_name").
inline constexpr const char* kNameSuffix = "_name";

inline constexpr const char* kQuitConfirm = "POPUP_QUIT_GAME_CONFIRM";
inline constexpr const char* kOk = "POPUP_OK";
inline constexpr const char* kCancel = "POPUP_CANCEL";
inline constexpr const char* kYes = "POPUP_YES";
inline constexpr const char* kNo = "POPUP_NO";
inline constexpr const char* kClose = "POPUP_CLOSE";

inline constexpr const char* kGateTitle = "PARENT_GATE_TITLE";
inline constexpr const char* kGateHint = "PARENT_GATE_HINT";

inline constexpr const char* kOptionsTitle = "OPTIONS_TITLE";
inline constexpr const char* kOptionsMusic = "OPTIONS_MUSIC";
inline constexpr const char* kOptionsSound = "OPTIONS_SOUND";
inline constexpr const char* kOptionsAutoPlay = "OPTIONS_AUTOPLAY";
inline constexpr const char* kOptionsPauseLock = "OPTIONS_PAUSE_LOCK";
inline constexpr const char* kOptionsArrow = "OPTIONS_ARROW";
inline constexpr const char* kOptionsLanguage = "OPTIONS_LANGUAGE";
inline constexpr const char* kOptionsPrivacy = "OPTIONS_PRIVACY_POLICY";

// The language buttons' keys are in the language table (content/tables/Languages.hpp).

inline constexpr const char* kMenuPlay = "MENU_PLAY";
inline constexpr const char* kMenuCards = "MENU_CARDS";
inline constexpr const char* kMenuPuzzle = "MENU_PUZZLE";
inline constexpr const char* kMenuFindSame = "MENU_FIND_SAME";
inline constexpr const char* kMenuOptions = "MENU_OPTIONS";
inline constexpr const char* kMenuBack = "MENU_BACK";
inline constexpr const char* kMenuNext = "MENU_NEXT";
inline constexpr const char* kHoldToExit = "GAME_HOLD_TO_EXIT";
inline constexpr const char* kLoading = "LOADING";

}  // namespace content::text
