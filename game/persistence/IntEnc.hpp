// A masked 32-bit integer: the plain number is never kept in memory, only its masked form with the
// parameters and a check number, redrawn on every set. Behaves as an int with wrap-around arithmetic
// and can file itself in the secure store as "name;raw;check;shifter;mask".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/persistence/Masking.hpp"
#include "game/persistence/Pvalue.hpp"

namespace game {

class FloatEnc;

class IntEnc {
  public:
    IntEnc() : IntEnc(0) {}
    IntEnc(int _value) : IntEnc(_value, -1) {}  // NOLINT: implicit by design
    // `growTreshold`: the largest single increase allowed (-1 = none); larger additions log
    // "variable was infected" and give 0.
    IntEnc(int _value, int growTreshold);
    IntEnc(float v) : IntEnc(Masking::Truncate(v)) {}   // NOLINT: toward zero
    IntEnc(double v) : IntEnc(Masking::Truncate(v)) {}  // NOLINT: so that 2.9 literals convert too
    IntEnc(const FloatEnc& v);                          // NOLINT: toward zero

    static IntEnc IntEncZero() { return IntEnc(0); }

    int GetValue() const;
    void SetValue(int newValue);
    int AddValue(int v);
    int MulValue(int v);
    int DivValue(int v);
    std::string ToString() const { return std::to_string(GetValue()); }
    bool Equals(const IntEnc& other) const { return GetValue() == other.GetValue(); }
    int GetHashCode() const { return GetValue(); }

    operator int() const { return GetValue(); }                        // NOLINT
    operator float() const { return static_cast<float>(GetValue()); }  // NOLINT

    // Files this value under `name` in the secure store (not saved to disk until the store saves).
    void SerializeStr(const std::string& name) const;
    // The value filed under `str`, or a fresh `defaultValue` when missing, malformed or edited.
    static IntEnc DeSerializeFromStr(const std::string& str, int defaultValue);
    // The entry text "name;raw;check;shifter;mask" and its reading (nullopt-like false for a
    // malformed or edited text).
    std::string EntryText(const std::string& name) const;
    static bool FromEntryText(const std::string& text, IntEnc& out);

    friend IntEnc operator+(const IntEnc& a, int b) { return a.Plus(b); }
    friend IntEnc operator+(const IntEnc& a, float b) { return a.Plus(Masking::Truncate(b)); }
    friend IntEnc operator+(const IntEnc& a, double b) { return a.Plus(Masking::Truncate(b)); }
    friend IntEnc operator+(const IntEnc& a, const IntEnc& b) { return a.Plus(b.GetValue()); }
    friend IntEnc operator-(const IntEnc& a, int b) { return a.Plus(Masking::Neg(b)); }
    friend IntEnc operator-(const IntEnc& a, float b) { return a.Plus(Masking::Neg(Masking::Truncate(b))); }
    friend IntEnc operator-(const IntEnc& a, double b) { return a.Plus(Masking::Neg(Masking::Truncate(b))); }
    friend IntEnc operator-(const IntEnc& a, const IntEnc& b) {
        return IntEnc(Masking::Sub(a.GetValue(), b.GetValue()));
    }
    friend IntEnc operator*(const IntEnc& a, const IntEnc& b) {
        return IntEnc(Masking::Mul(a.GetValue(), b.GetValue()));
    }
    friend IntEnc operator*(const IntEnc& a, int b) { return IntEnc(Masking::Mul(a.GetValue(), b)); }
    friend IntEnc operator/(const IntEnc& a, const IntEnc& b) {
        return IntEnc(Masking::Div(a.GetValue(), b.GetValue()));
    }
    friend IntEnc operator/(const IntEnc& a, int b) { return IntEnc(Masking::Div(a.GetValue(), b)); }
    // Compound forms replace this value with the operator's result (which has no growth limit).
    IntEnc& operator+=(int b) { return *this = *this + b; }
    IntEnc& operator-=(int b) { return *this = *this - b; }

    // Re-mask this very value with plain ± 1.
    IntEnc& operator++();
    IntEnc& operator--();
    IntEnc operator++(int);
    IntEnc operator--(int);

    friend bool operator==(const IntEnc& a, const IntEnc& b) { return a.GetValue() == b.GetValue(); }
    friend bool operator==(const IntEnc& a, int b) { return a.GetValue() == b; }
    friend bool operator<(const IntEnc& a, const IntEnc& b) { return a.GetValue() < b.GetValue(); }
    friend bool operator<(const IntEnc& a, int b) { return a.GetValue() < b; }
    friend bool operator<=(const IntEnc& a, const IntEnc& b) { return a.GetValue() <= b.GetValue(); }
    friend bool operator<=(const IntEnc& a, int b) { return a.GetValue() <= b; }
    friend bool operator>(const IntEnc& a, const IntEnc& b) { return a.GetValue() > b.GetValue(); }
    friend bool operator>(const IntEnc& a, int b) { return a.GetValue() > b; }
    friend bool operator>=(const IntEnc& a, const IntEnc& b) { return a.GetValue() >= b.GetValue(); }
    friend bool operator>=(const IntEnc& a, int b) { return a.GetValue() >= b; }

  private:
    IntEnc(int32_t raw, int32_t check, Masking::Params p);
    IntEnc Plus(int v) const;
    bool CheckMatches() const;
    Masking::Params params() const { return {shifter, mask}; }

    std::shared_ptr<const Pvalue<int32_t>> value;
    int32_t antiValue = 0;
    int32_t shifter = 0;
    int32_t mask = 0;
    int32_t growTreshold = -1;
};

}  // namespace game

template <>
struct std::hash<game::IntEnc> {
    size_t operator()(const game::IntEnc& v) const noexcept { return std::hash<int>()(v.GetHashCode()); }
};
