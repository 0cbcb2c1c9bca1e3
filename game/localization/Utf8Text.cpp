/*
 * Walks the text one code point at a time with the engine's decoder, which gives length 0 for a
 * damaged byte. ToUpper encodes each mapped code point anew, while Repair copies valid sequences
 * unchanged. Both step over a damaged byte singly, so one bad byte does not swallow the valid text
 * after it.
 */
#include "game/localization/Utf8Text.hpp"

#include "engine/crypto/utf8.hpp"

#include <cstdint>

namespace game {

namespace {

// Picks the shortest form for the code point and puts six bits in each following byte: U+0416
// becomes D0 96.
void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

uint32_t Upper(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // These would otherwise fall under the parity rule below and turn into unrelated letters:
        // U+0131 is odd and would become U+0130.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;  // no simple capital here
        // In these two ranges capitals are odd and small letters even, so U+013A becomes U+0139;
        // elsewhere in the block it is the reverse, and U+0101 becomes U+0100.
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // Final sigma needs its own case because U+03C2 less 0x20 is U+03A2, which is not a letter.
    if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 0x20;  // Greek, final sigma too
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                       // Cyrillic а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;                       // ѐ..џ
    // Capital and small letters alternate here, with the small one odd: U+0491 becomes U+0490.
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return (c % 2 == 1) ? c - 1 : c;
    return c;
}

}  // namespace

std::string Utf8Text::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        size_t n = engine::Utf8::Decode(text, i, cp);
        if (n == 0) {
            out += text[i++];
            continue;
        }
        if (cp == 0xDF) {
            out += "SS";  // the one capital of German's sharp s that every reader knows
        } else {
            Append(out, Upper(cp));
        }
        i += n;
    }
    return out;
}

std::string Utf8Text::Repair(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        size_t n = engine::Utf8::Decode(text, i, cp);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace game
