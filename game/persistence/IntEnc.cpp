/*
 * Keeps an int as a masked number with the parameters that undo the mask and a check number over
 * all of them. Arithmetic unmasks, computes with the wrapping helpers of Masking and masks the
 * result under new parameters through SetValue or a new object. Entry texts carry the masked parts
 * unchanged, so reading one back restores the same mask instead of drawing another.
 */
#include "game/persistence/IntEnc.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "game/persistence/FloatEnc.hpp"
#include "game/persistence/SecurePrefs.hpp"

namespace game {

namespace {
// Part of each check number: with another value here, entries already stored would fail
// CheckMatches and read as their defaults.
constexpr uint32_t kCheckSalt = 0x1f83d9abu;
}

IntEnc::IntEnc(int _value, int growTreshold) : growTreshold(growTreshold) {
    SetValue(_value);
}

IntEnc::IntEnc(const FloatEnc& v) : IntEnc(Masking::Truncate(v.GetValue())) {}

// Takes stored numbers as they are; FromEntryText must run CheckMatches before it passes the
// object on.
IntEnc::IntEnc(int32_t raw, int32_t check, Masking::Params p)
    : value(std::make_shared<const Pvalue<int32_t>>(raw)),
      antiValue(check),
      shifter(p.shifter),
      mask(p.mask) {}

int IntEnc::GetValue() const {
    return Masking::Unmask(value->value, params());
}

void IntEnc::SetValue(int newValue) {
    Masking::Params p = Masking::Draw();
    shifter = p.shifter;
    mask = p.mask;
    int32_t raw = Masking::Mask(newValue, p);
    // Raw, check and parameters must come from the same draw, or GetValue returns a different
    // number. The old Pvalue is left alone because copies may still hold it.
    value = std::make_shared<const Pvalue<int32_t>>(raw);
    antiValue = Masking::Check(static_cast<uint32_t>(raw), p, kCheckSalt);
}

bool IntEnc::CheckMatches() const {
    return antiValue == Masking::Check(static_cast<uint32_t>(value->value), params(), kCheckSalt);
}

IntEnc IntEnc::Plus(int v) const {
    // Only the added amount is tested: with a limit of 100 and a value of 5, adding 101 gives 0,
    // while adding -500 gives -495. A limit of -1 turns the test off.
    if (growTreshold != -1 && v > growTreshold) {
        engine::Log::Error("variable was infected");
        return IntEnc(0);
    }
    return IntEnc(Masking::Add(GetValue(), v));
}

int IntEnc::AddValue(int v) {
    if (growTreshold != -1 && v > growTreshold) {
        engine::Log::Error("variable was infected");
        SetValue(0);
    } else {
        SetValue(Masking::Add(GetValue(), v));
    }
    return GetValue();
}

int IntEnc::MulValue(int v) {
    SetValue(Masking::Mul(GetValue(), v));
    return GetValue();
}

int IntEnc::DivValue(int v) {
    // A divisor of 0 stores 0 instead of trapping.
    SetValue(Masking::Div(GetValue(), v));
    return GetValue();
}

IntEnc& IntEnc::operator++() {
    // Skips the growth limit and wraps, so 2147483647 becomes -2147483648.
    SetValue(Masking::Add(GetValue(), 1));
    return *this;
}

IntEnc& IntEnc::operator--() {
    SetValue(Masking::Sub(GetValue(), 1));
    return *this;
}

IntEnc IntEnc::operator++(int) {
    // The copy keeps the old Pvalue and parameters, so it still reads as the old number after the
    // step.
    IntEnc before = *this;
    ++*this;
    return before;
}

IntEnc IntEnc::operator--(int) {
    IntEnc before = *this;
    --*this;
    return before;
}

std::string IntEnc::EntryText(const std::string& name) const {
    return name + ";" + std::to_string(value->value) + ";" + std::to_string(antiValue) + ";" +
           std::to_string(shifter) + ";" + std::to_string(mask);
}

bool IntEnc::FromEntryText(const std::string& text, IntEnc& out) {
    std::vector<std::string_view> f;
    int32_t raw, check;
    Masking::Params p;
    if (!Masking::SplitEntry(text, f) || !Masking::ParseInt(f[0], raw) || !Masking::ParseInt(f[1], check) ||
        !Masking::ParseInt(f[2], p.shifter) || !Masking::ParseInt(f[3], p.mask))
        return false;
    IntEnc read(raw, check, p);
    if (!read.CheckMatches()) return false;
    // Assigned last so that a failed read leaves `out` untouched; the growth limit becomes -1.
    out = read;
    return true;
}

void IntEnc::SerializeStr(const std::string& name) const {
    SecurePrefs::SetString(name, EntryText(name));
}

IntEnc IntEnc::DeSerializeFromStr(const std::string& str, int defaultValue) {
    IntEnc read;
    if (SecurePrefs::HasKey(str) && FromEntryText(SecurePrefs::GetString(str), read)) return read;
    return IntEnc(defaultValue);
}

}  // namespace game
