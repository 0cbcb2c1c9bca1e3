/*
 * Decodes UTF-8 one sequence at a time; IsValid walks a text by the lengths that Decode returns.
 */
#include "engine/crypto/utf8.hpp"

#include <cstdint>

namespace engine {

size_t Utf8::Decode(std::string_view s, size_t i, uint32_t& cp) {
    auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t c = b(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // Keeps the payload bits of the lead byte: C3 A9 gives 0x03 here, and then 0x03 << 6 | 0x29 =
    // 0xE9.
    cp = c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The smallest code point allowed at each length: C0 80 decodes to 0, below 0x80, and is
    // refused.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool Utf8::IsValid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        size_t n = Decode(text, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace engine
