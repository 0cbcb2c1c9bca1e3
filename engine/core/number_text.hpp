// Floats read from text alike under every C++ library and locale. The syntax is std::from_chars' general
// one, the whole text or nothing: [-](digits[.digits] | .digits)[e[+|-]digits], inf, infinity, nan,
// nan(chars); no space, no '+', no hex. Android's C++ library (libc++) has no float std::from_chars.
#pragma once

#include <string_view>

namespace engine {

// False (out unchanged) for anything else, and for a number beyond float's range
// (std::errc::result_out_of_range).
bool ParseFloat(std::string_view text, float& out);

}  // namespace engine
