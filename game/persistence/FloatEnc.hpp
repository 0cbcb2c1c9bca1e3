// A masked 32-bit float, the float member of the IntEnc family: same interface with float
// arithmetic; its entries write the raw and check numbers as float text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/persistence/IntEnc.hpp"
#include "game/persistence/Masking.hpp"
#include "game/persistence/Pvalue.hpp"

namespace game {

// GetValue unmasks on each call and no plain copy is kept. Copies share one immutable Pvalue but
// carry their own parameters, so changing one copy leaves the others intact.
class FloatEnc {
  public:
    FloatEnc() : FloatEnc(0.0f) {}
    // The other one-argument forms all end here, so values converted from plain numbers have no
    // growth limit.
    FloatEnc(float _value) : FloatEnc(_value, -1.0f) {}                        // NOLINT: implicit by design
    FloatEnc(double v) : FloatEnc(static_cast<float>(v)) {}                    // NOLINT
    // Integers beyond 2^24 can round: 16777217 becomes 16777216.
    FloatEnc(int v) : FloatEnc(static_cast<float>(v)) {}                       // NOLINT
    FloatEnc(const IntEnc& v) : FloatEnc(static_cast<float>(v.GetValue())) {}  // NOLINT
    // `growTreshold`: the largest single increase allowed (-1 = none).
    FloatEnc(float _value, float growTreshold);

    static FloatEnc FloatEncZero() { return FloatEnc(0.0f); }

    float GetValue() const;
    // Takes an integer, as the family's setter always has; use assignment for fractions.
    void SetValue(int newValue) { Set(static_cast<float>(newValue)); }
    // Adds in place and returns the new plain value; an increase above the limit logs an error and
    // leaves 0.
    float AddValue(float v);
    float MulValue(float v);
    float DivValue(float v);
    std::string ToString() const { return Masking::FloatText(GetValue()); }
    // Plain values are compared because two equal numbers normally carry different masks and raw
    // bits.
    bool Equals(const FloatEnc& other) const { return GetValue() == other.GetValue(); }
    // The plain value times 1000, truncated.
    int GetHashCode() const { return Masking::Truncate(static_cast<double>(GetValue()) * 1000.0); }

    operator float() const { return GetValue(); }                   // NOLINT
    operator int() const { return Masking::Truncate(GetValue()); }  // NOLINT: toward zero

    void SerializeStr(const std::string& name) const;
    // `str` is the store key, not the entry text. A missing key, a malformed text or a check
    // number that does not match gives `defaultValue`.
    static FloatEnc DeSerializeFromStr(const std::string& str, float defaultValue);
    std::string EntryText(const std::string& name) const;
    // On false, `out` keeps its former value. The name inside the text is not compared with
    // anything.
    static bool FromEntryText(const std::string& text, FloatEnc& out);

    // Only the left operand's growth limit counts, and the result itself has none.
    friend FloatEnc operator+(const FloatEnc& a, float b) { return a.Plus(b); }
    friend FloatEnc operator+(const FloatEnc& a, double b) { return a.Plus(static_cast<float>(b)); }
    friend FloatEnc operator+(const FloatEnc& a, int b) { return a.Plus(static_cast<float>(b)); }
    friend FloatEnc operator+(const FloatEnc& a, const FloatEnc& b) { return a.Plus(b.GetValue()); }
    // Subtracting a plain number is adding its negative, so the limit still applies: with a limit
    // of 10, a - (-11.0f) logs an error and gives 0.
    friend FloatEnc operator-(const FloatEnc& a, float b) { return a.Plus(-b); }
    friend FloatEnc operator-(const FloatEnc& a, double b) { return a.Plus(-static_cast<float>(b)); }
    friend FloatEnc operator-(const FloatEnc& a, int b) { return a.Plus(-static_cast<float>(b)); }
    // Subtracts directly, so unlike the forms above it does not test the growth limit.
    friend FloatEnc operator-(const FloatEnc& a, const FloatEnc& b) {
        return FloatEnc(a.GetValue() - b.GetValue());
    }
    friend FloatEnc operator*(const FloatEnc& a, const FloatEnc& b) {
        return FloatEnc(a.GetValue() * b.GetValue());
    }
    friend FloatEnc operator/(const FloatEnc& a, const FloatEnc& b) {
        return FloatEnc(a.GetValue() / b.GetValue());
    }
    // Steps by 1 without testing the growth limit.
    FloatEnc& operator++();
    FloatEnc& operator--();

    friend bool operator==(const FloatEnc& a, const FloatEnc& b) { return a.GetValue() == b.GetValue(); }
    friend bool operator==(const FloatEnc& a, float b) { return a.GetValue() == b; }
    friend bool operator<(const FloatEnc& a, const FloatEnc& b) { return a.GetValue() < b.GetValue(); }
    friend bool operator<(const FloatEnc& a, float b) { return a.GetValue() < b; }
    friend bool operator<=(const FloatEnc& a, const FloatEnc& b) { return a.GetValue() <= b.GetValue(); }
    friend bool operator<=(const FloatEnc& a, float b) { return a.GetValue() <= b; }
    friend bool operator>(const FloatEnc& a, const FloatEnc& b) { return a.GetValue() > b.GetValue(); }
    friend bool operator>(const FloatEnc& a, float b) { return a.GetValue() > b; }
    friend bool operator>=(const FloatEnc& a, const FloatEnc& b) { return a.GetValue() >= b.GetValue(); }
    friend bool operator>=(const FloatEnc& a, float b) { return a.GetValue() >= b; }

  private:
    // Adopts the numbers of an entry without masking or checking them; CheckMatches must pass
    // before the result is used.
    FloatEnc(float raw, float check, Masking::Params p);
    void Set(float plain);
    FloatEnc Plus(float v) const;
    bool CheckMatches() const;
    Masking::Params params() const { return {shifter, mask}; }

    // The masked bits, meaningful only together with this object's shifter and mask, so the three
    // must change together.
    std::shared_ptr<const Pvalue<float>> value;
    // The check number over the raw bits, shifter and mask, compared when an entry text is read.
    float antiValue = 0.0f;
    int32_t shifter = 0;
    int32_t mask = 0;
    float growTreshold = -1.0f;
};

}  // namespace game

template <>
struct std::hash<game::FloatEnc> {
    // Equal values hash alike because the hash comes from the plain value, not from the mask. Near
    // values may collide: 1.0001 and 1.0002 both give 1000.
    size_t operator()(const game::FloatEnc& v) const noexcept { return std::hash<int>()(v.GetHashCode()); }
};
