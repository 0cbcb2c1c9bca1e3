// Resource paths of the clips generated into the data folder's "Sounds/" at build time
// (content/tools/soundgen and espeak-ng; docs/content.md, "Texts and sounds").
#pragma once

namespace content::sounds {

inline constexpr const char* kClick = "Sounds/FX/click";  // SoundController.clickSound
inline constexpr const char* kTap = "Sounds/FX/tap";      // SoundController.tapSound
// "Sounds/FX/pops1" … "pops5" are loaded by the particle system itself.
// What a touched decoration plays (game::TouchReaction::soundPaths).
inline constexpr const char* kReactions[4] = {"Sounds/FX/react1", "Sounds/FX/react2", "Sounds/FX/react3",
                                              "Sounds/FX/react4"};
// A celebration: its tune, and the spoken praise (one of three, in the language in use: the voices
// write "Sounds/Praise/PRAISE_1_English" and so on).
inline constexpr const char* kCheerTune = "Sounds/FX/CheerTune";
inline constexpr const char* kPraise[3] = {"Sounds/Praise/PRAISE_1", "Sounds/Praise/PRAISE_2",
                                           "Sounds/Praise/PRAISE_3"};
inline constexpr const char* kBannerOpen[2] = {"Sounds/FX/banner1", "Sounds/FX/banner2"};

// Music: play-scene tracks begin with "In-game" (the sound service plays those at full volume and any
// other track at 0.1, which is why the menu track is mastered louder).
inline constexpr const char* kMenuMusic = "Sounds/Music/MainMenu";
inline constexpr const char* kPlayMusic[5] = {"Sounds/Music/In-game1", "Sounds/Music/In-game2",
                                              "Sounds/Music/In-game3", "Sounds/Music/In-game4",
                                              "Sounds/Music/In-game5"};

// The hide-and-seek plates' sounds: a bush rustles, a crate knocks, a haystack or sand pile thuds, a
// cloud whooshes.
inline constexpr const char* kRustle[2] = {"Sounds/Plates/rustle1", "Sounds/Plates/rustle2"};
inline constexpr const char* kKnock[2] = {"Sounds/Plates/knock1", "Sounds/Plates/knock2"};
inline constexpr const char* kThud = "Sounds/Plates/thud";
inline constexpr const char* kWhoosh = "Sounds/Plates/whoosh";

// Spoken names: a vehicle's soundPath is kNamesPath and its soundPrefix its name, so the banner asks
// for "Sounds/Names/Taxi_name" and the localized source loads "Sounds/Names/Taxi_name_Russian".
inline constexpr const char* kNamesPath = "Sounds/Names/";

}  // namespace content::sounds
