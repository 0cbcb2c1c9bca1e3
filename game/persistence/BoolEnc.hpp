// A masked boolean: the plain integer boolTrue for true and -boolTrue for false, masked like IntEnc.
// True when the plain integer is above 0.
#pragma once

#include <memory>
#include <string>

#include "game/persistence/Masking.hpp"
#include "game/persistence/Pvalue.hpp"

namespace game {

class BoolEnc {
  public:
    static constexpr int boolTrue = 0x2c5;

    BoolEnc() : BoolEnc(false) {}
    BoolEnc(bool v) { Set(v ? boolTrue : -boolTrue); }  // NOLINT: implicit by design

    int GetValue() const { return Masking::Unmask(value->value, {shifter, mask}); }
    bool IsTrue() const { return GetValue() > 0; }
    explicit operator bool() const { return IsTrue(); }
    bool operator!() const { return !IsTrue(); }

    int AddValue(int v);
    int MulValue(int v);
    int DivValue(int v);
    std::string ToString() const { return std::to_string(GetValue()); }

    // The entry text "name;raw;check;shifter;mask" (not filed anywhere).
    std::string SerializeStr(const std::string& name) const;
    // Reads such a text without checking its check number; false for a malformed text.
    static BoolEnc DeSerializeFromStr(const std::string& str);

    friend BoolEnc operator==(const BoolEnc& a, const BoolEnc& b) {
        return BoolEnc(a.IsTrue() == b.IsTrue());
    }
    friend BoolEnc operator!=(const BoolEnc& a, const BoolEnc& b) {
        return BoolEnc(a.IsTrue() != b.IsTrue());
    }

  private:
    void Set(int plain);

    std::shared_ptr<const Pvalue<int32_t>> value;
    int32_t antiValue = 0;
    int32_t shifter = 0;
    int32_t mask = 0;
};

}  // namespace game
