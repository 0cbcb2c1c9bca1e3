/*
 * Hides numbers behind a per-value shifter and mask, and derives a check number from the hidden
 * form. A caller draws parameters, masks the plain value with them, and must keep the same pair to
 * unmask or to recompute the check. Integers go through the header's inline functions, while
 * floats are handled here on their bits. The text helpers at the end take a stored entry apart and
 * turn its fields into numbers.
 */
#include "game/persistence/Masking.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/number_text.hpp"

namespace game {

namespace {

// Every step can be undone (a shifted XOR, or a multiplication by an odd number), so two different
// inputs never give the same output. Zero stays zero.
uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

constexpr uint32_t kSignBit = 0x80000000u;
constexpr uint32_t kExponent = 0x7f800000u;
constexpr uint32_t kMantissa = 0x007fffffu;

}  // namespace

Masking::Params Masking::Draw() {
    static uint64_t state = 0x9e3779b97f4a7c15ull;
    auto next = [] {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
    };
    // Braces evaluate from left to right, so the shifter takes the first number of the stream and
    // the mask the second.
    return {static_cast<int32_t>(next()), static_cast<int32_t>(next())};
}

int32_t Masking::Check(uint32_t rawBits, Params p, uint32_t salt) {
    // The two parameters are rotated by different amounts so that a shifter equal to the mask does
    // not in general cancel out of the XOR. The salt gives each kind of value its own checks for
    // the same bits.
    uint32_t h = rawBits ^ std::rotl(static_cast<uint32_t>(p.shifter), 7) ^
                 std::rotl(static_cast<uint32_t>(p.mask), 19) ^ salt;
    return static_cast<int32_t>(Mix(Mix(h) ^ static_cast<uint32_t>(p.mask)));
}

float Masking::MaskFloat(float plain, Params p) {
    uint32_t bits = std::bit_cast<uint32_t>(plain);
    uint32_t sign = (bits ^ static_cast<uint32_t>(p.mask)) & kSignBit;
    // An all-ones exponent means infinity or NaN. The mantissa is left alone here, since changing
    // it could turn an infinity into a NaN.
    if ((bits & kExponent) == kExponent) return std::bit_cast<float>(sign | (bits & ~kSignBit));
    // Works modulo 2^23: the final AND drops any carry before it could reach the exponent. With
    // mantissa 5, mask 3 and shifter 10, 5 ^ 3 is 6 and the result is 16.
    uint32_t m =
        (((bits & kMantissa) ^ static_cast<uint32_t>(p.mask)) + static_cast<uint32_t>(p.shifter)) & kMantissa;
    return std::bit_cast<float>(sign | (bits & kExponent) | m);
}

float Masking::UnmaskFloat(float raw, Params p) {
    uint32_t bits = std::bit_cast<uint32_t>(raw);
    uint32_t sign = (bits ^ static_cast<uint32_t>(p.mask)) & kSignBit;
    if ((bits & kExponent) == kExponent) return std::bit_cast<float>(sign | (bits & ~kSignBit));
    // Undoes the steps in reverse order: 16 - 10 is 6, and 6 ^ 3 is 5 again. Borrows only travel
    // upward, so the low 23 bits come out right although masking dropped the carry.
    uint32_t m =
        (((bits & kMantissa) - static_cast<uint32_t>(p.shifter)) ^ static_cast<uint32_t>(p.mask)) & kMantissa;
    return std::bit_cast<float>(sign | (bits & kExponent) | m);
}

float Masking::CheckFloat(float raw, Params p) {
    auto h = static_cast<uint32_t>(Check(std::bit_cast<uint32_t>(raw), p, 0x6a09e667u));
    // Forcing the exponent also rules out NaN, which would never compare equal to itself.
    return std::bit_cast<float>((h & (kSignBit | kMantissa)) | 0x3f800000u);
}

int32_t Masking::Truncate(double v) {
    // NaN must be handled first: both comparisons below are false for it, and it would reach the
    // cast, which is undefined for values outside int32_t.
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

// Cuts fields off from the right, so "a;b;1;2;3;4" gives 1, 2, 3, 4 and leaves "a;b" as the name.
// The results are views into text and must not outlive its characters. After false, the fields
// found so far are already filled in.
bool Masking::SplitEntry(std::string_view text, std::vector<std::string_view>& lastFour) {
    lastFour.assign(4, {});
    size_t end = text.size();
    for (int i = 3; i >= 0; --i) {
        // At end 0 nothing is left to search. Without the test, end - 1 would wrap to the largest
        // size and rfind would find the same separator again, as with ";1".
        size_t sep = end == 0 ? std::string_view::npos : text.rfind(';', end - 1);
        if (sep == std::string_view::npos) return false;
        lastFour[i] = text.substr(sep + 1, end - sep - 1);
        end = sep;
    }
    return true;
}

bool Masking::ParseInt(std::string_view s, int32_t& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up, and a number too large for int32_t fails. "12x" returns
    // false although out already holds 12, so out counts only after true.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool Masking::ParseFloat(std::string_view s, float& out) {
    return engine::ParseFloat(s, out);
}

std::string Masking::FloatText(float v) {
    char buf[32];
    // Writes the shortest text that reads back as the same float. to_chars adds no terminating
    // zero, so the string is built up to r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace game
