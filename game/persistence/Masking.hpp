// The reversible transformation behind the masked values and their check numbers. The plain number
// is never stored: raw = (plain XOR mask) + shifter, wrapping; the check mixes raw, shifter and mask,
// so an edit of any one of the stored numbers is caught.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Masking {
  public:
    struct Params {
        int32_t shifter, mask;
    };
    // Fresh masking parameters. A private stream: masking never consumes the game's random source,
    // so how often values are set cannot change what the game decides.
    static Params Draw();

    static int32_t Mask(int32_t plain, Params p) {
        return static_cast<int32_t>((static_cast<uint32_t>(plain) ^ static_cast<uint32_t>(p.mask)) +
                                    static_cast<uint32_t>(p.shifter));
    }
    static int32_t Unmask(int32_t raw, Params p) {
        return static_cast<int32_t>((static_cast<uint32_t>(raw) - static_cast<uint32_t>(p.shifter)) ^
                                    static_cast<uint32_t>(p.mask));
    }
    static int32_t Check(uint32_t rawBits, Params p, uint32_t salt);

    // Float masking works on the bits but keeps the exponent, so a finite value stays finite and its
    // text form reads back exactly. NaN and infinity only have their sign masked.
    static float MaskFloat(float plain, Params p);
    static float UnmaskFloat(float raw, Params p);
    // A check that is always a finite float (sign, exponent of [1, 2), 23 mixed bits).
    static float CheckFloat(float raw, Params p);

    // Wrapping 32-bit arithmetic and C-style conversions that are defined for every input.
    static int32_t Add(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static int32_t Sub(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }
    static int32_t Mul(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
    }
    static int32_t Neg(int32_t a) { return Sub(0, a); }
    // Truncating division; by 0 gives 0, by -1 negates (wrapping).
    static int32_t Div(int32_t a, int32_t b) { return b == 0 ? 0 : b == -1 ? Neg(a) : a / b; }
    // Toward zero; NaN gives 0 and out-of-range values the nearest limit.
    static int32_t Truncate(double v);

    // An entry "name;n1;n2;n3;n4": the last four fields (so a name holding ";" still reads).
    // False for fewer than five fields.
    static bool SplitEntry(std::string_view text, std::vector<std::string_view>& lastFour);
    static bool ParseInt(std::string_view s, int32_t& out);
    static bool ParseFloat(std::string_view s, float& out);
    static std::string FloatText(float v);
};

}  // namespace game
