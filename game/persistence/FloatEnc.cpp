/*
 * Keeps a float as masked bits with the parameters that undo the mask, and does arithmetic by
 * unmasking, computing and masking the result again. In-place arithmetic ends in Set, which draws
 * new parameters. Entries read back from SecurePrefs take the private constructor instead, which
 * adopts the stored numbers as they are, so FromEntryText tests them with CheckMatches before
 * handing them out.
 */
#include "game/persistence/FloatEnc.hpp"

#include <bit>
#include <vector>

#include "engine/core/log.hpp"
#include "game/persistence/SecurePrefs.hpp"

namespace game {

FloatEnc::FloatEnc(float _value, float growTreshold) : growTreshold(growTreshold) {
    Set(_value);
}

FloatEnc::FloatEnc(float raw, float check, Masking::Params p)
    : value(std::make_shared<const Pvalue<float>>(raw)), antiValue(check), shifter(p.shifter), mask(p.mask) {}

float FloatEnc::GetValue() const {
    return Masking::UnmaskFloat(value->value, params());
}

void FloatEnc::Set(float plain) {
    Masking::Params p = Masking::Draw();
    shifter = p.shifter;
    mask = p.mask;
    float raw = Masking::MaskFloat(plain, p);
    // A new Pvalue replaces the old one because copies of this object share it and still unmask it
    // with their own, older parameters.
    value = std::make_shared<const Pvalue<float>>(raw);
    antiValue = Masking::CheckFloat(raw, p);
}

bool FloatEnc::CheckMatches() const {
    // Bits are compared so that the float rules for NaN and signed zero play no part.
    return std::bit_cast<uint32_t>(antiValue) ==
           std::bit_cast<uint32_t>(Masking::CheckFloat(value->value, params()));
}

FloatEnc FloatEnc::Plus(float v) const {
    if (growTreshold != -1.0f && v > growTreshold) {
        engine::Log::Error("variable was infected");
        return FloatEnc(0.0f);
    }
    return FloatEnc(GetValue() + v);
}

float FloatEnc::AddValue(float v) {
    // The limit applies to the increase, not to the sum: with a limit of 10, adding 11 sets the
    // value to 0, while adding 10 repeatedly passes. Set leaves the limit in place for later
    // calls.
    if (growTreshold != -1.0f && v > growTreshold) {
        engine::Log::Error("variable was infected");
        Set(0.0f);
    } else {
        Set(GetValue() + v);
    }
    return GetValue();
}

float FloatEnc::MulValue(float v) {
    Set(GetValue() * v);
    return GetValue();
}

float FloatEnc::DivValue(float v) {
    Set(GetValue() / v);
    return GetValue();
}

FloatEnc& FloatEnc::operator++() {
    Set(GetValue() + 1.0f);
    return *this;
}

FloatEnc& FloatEnc::operator--() {
    Set(GetValue() - 1.0f);
    return *this;
}

std::string FloatEnc::EntryText(const std::string& name) const {
    return name + ";" + Masking::FloatText(value->value) + ";" + Masking::FloatText(antiValue) + ";" +
           std::to_string(shifter) + ";" + std::to_string(mask);
}

bool FloatEnc::FromEntryText(const std::string& text, FloatEnc& out) {
    std::vector<std::string_view> f;
    float raw, check;
    Masking::Params p;
    if (!Masking::SplitEntry(text, f) || !Masking::ParseFloat(f[0], raw) ||
        !Masking::ParseFloat(f[1], check) || !Masking::ParseInt(f[2], p.shifter) ||
        !Masking::ParseInt(f[3], p.mask))
        return false;
    FloatEnc read(raw, check, p);
    if (!read.CheckMatches()) return false;
    // Reached only for a matching entry; the value assigned here has no growth limit, since the
    // entry text does not carry one.
    out = read;
    return true;
}

void FloatEnc::SerializeStr(const std::string& name) const {
    SecurePrefs::SetString(name, EntryText(name));
}

FloatEnc FloatEnc::DeSerializeFromStr(const std::string& str, float defaultValue) {
    FloatEnc read;
    if (SecurePrefs::HasKey(str) && FromEntryText(SecurePrefs::GetString(str), read)) return read;
    return FloatEnc(defaultValue);
}

}  // namespace game
