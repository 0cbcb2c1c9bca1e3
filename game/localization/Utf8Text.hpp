// UTF-8 text helpers of the localized labels: upper case for the scripts of the game's languages
// (Latin with its accents, Greek, Cyrillic) and repair of damaged byte sequences. Validity is the
// engine's (engine::Utf8).
#pragma once

#include <string>
#include <string_view>

namespace game {

class Utf8Text {
  public:
    // Upper case of every letter with a simple one-to-one capital, and "ß" as "SS" (German capitals);
    // other code points and damaged bytes are kept as they are.
    static std::string ToUpper(std::string_view text);
    // The text with every byte that does not start a valid sequence replaced by U+FFFD.
    static std::string Repair(std::string_view text);
};

}  // namespace game
