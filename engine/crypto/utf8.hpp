// UTF-8 helpers: validation (shortest forms only, no surrogates, nothing above U+10FFFF) and the
// byte-order mark.
#pragma once

#include <cstddef>
#include <cstdint>

#include <string_view>

namespace engine {

class Utf8 {
  public:
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    static bool IsValid(std::string_view text);
    // Decodes the sequence starting at byte i into cp; its length in bytes, or 0 when the bytes there are
    // not a valid sequence (the rules above).
    static size_t Decode(std::string_view text, size_t i, uint32_t& cp);
    // `text` without one leading byte-order mark.
    static std::string_view SkipBom(std::string_view text) {
        return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
    }
};

}  // namespace engine
