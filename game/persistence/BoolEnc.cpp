/*
 * Holds a number in masked form together with the parameters that mask it and a check value
 * computed from the masked form. Arithmetic reads the plain number with GetValue, calculates
 * through Masking and stores the result with Set, so every change draws new parameters.
 */
#include "game/persistence/BoolEnc.hpp"

#include <vector>

namespace game {

namespace {
constexpr uint32_t kCheckSalt = 0x5be0cd19u;
}

void BoolEnc::Set(int plain) {
    Masking::Params p = Masking::Draw();
    shifter = p.shifter;
    mask = p.mask;
    int32_t raw = Masking::Mask(plain, p);
    value = std::make_shared<const Pvalue<int32_t>>(raw);
    antiValue = Masking::Check(static_cast<uint32_t>(raw), p, kCheckSalt);
}

int BoolEnc::AddValue(int v) {
    Set(Masking::Add(GetValue(), v));
    return GetValue();
}

int BoolEnc::MulValue(int v) {
    Set(Masking::Mul(GetValue(), v));
    return GetValue();
}

int BoolEnc::DivValue(int v) {
    Set(Masking::Div(GetValue(), v));
    return GetValue();
}

// The order of value, check, shifter and mask must match f[0] to f[3] in DeSerializeFromStr.
std::string BoolEnc::SerializeStr(const std::string& name) const {
    return name + ";" + std::to_string(value->value) + ";" + std::to_string(antiValue) + ";" +
           std::to_string(shifter) + ";" + std::to_string(mask);
}

BoolEnc BoolEnc::DeSerializeFromStr(const std::string& str) {
    std::vector<std::string_view> f;
    int32_t raw, check;
    Masking::Params p;
    BoolEnc out;
    // Everything is parsed into locals first, so a malformed entry returns a default BoolEnc and
    // not a half-filled one.
    if (!Masking::SplitEntry(str, f) || !Masking::ParseInt(f[0], raw) || !Masking::ParseInt(f[1], check) ||
        !Masking::ParseInt(f[2], p.shifter) || !Masking::ParseInt(f[3], p.mask))
        return out;
    out.value = std::make_shared<const Pvalue<int32_t>>(raw);
    out.antiValue = check;
    out.shifter = p.shifter;
    out.mask = p.mask;
    return out;
}

}  // namespace game
