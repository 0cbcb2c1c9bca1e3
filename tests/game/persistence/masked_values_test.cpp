/*
 * Checks that the masked number types behave like plain int, float and bool in arithmetic,
 * comparison and conversion, and that their stored entries resist editing. Values are filed in
 * SecurePrefs as semicolon-separated text, altered there by the tests, and read back with a
 * default that shows when an entry was refused. Each test gets its own engine, whose preference
 * store must exist before SecurePrefs is configured or used.
 */
#include <gtest/gtest.h>

#include "tests/support/captured_log.hpp"

#include <climits>
#include <cmath>
#include <unordered_set>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "game/persistence/BoolEnc.hpp"
#include "game/persistence/FloatEnc.hpp"
#include "game/persistence/IntEnc.hpp"
#include "game/persistence/SecurePrefs.hpp"

using namespace game;

namespace {

class MaskedValues : public ::testing::Test {
  protected:
    void SetUp() override { SecurePrefs::Configure(SecurePrefsSettings::Defaults()); }
    // Members are built in order and destroyed in reverse, so the log capture is declared first
    // and spans the engine's whole life.
    testing_support::CapturedLog log;
    // Counts matching lines, not matches: a line that holds the text twice adds one.
    int Logged(std::string_view text) const {
        int n = 0;
        for (auto& l : engine::EventLog::Get().Lines()) n += l.find(text) != std::string::npos;
        return n;
    }
    engine::Engine engine;  // an in-memory preference store
};

// Replaces field `index` (0 = name) of the entry filed under `key`.
void EditEntry(const std::string& key, size_t index, const std::string& replacement) {
    std::string text = SecurePrefs::GetString(key);
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t sep; (sep = text.find(';', start)) != std::string::npos; start = sep + 1)
        fields.push_back(text.substr(start, sep - start));
    // The loop stops when no separator is left, so the last field is added here: "a;1;2" gives "a"
    // and "1" in the loop and "2" here.
    fields.push_back(text.substr(start));
    // An index past the end throws, which fails the test instead of leaving the entry unedited.
    fields.at(index) = replacement;
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i) joined += (i ? ";" : "") + fields[i];
    SecurePrefs::SetString(key, joined);
}

}  // namespace

TEST_F(MaskedValues, ArithmeticReturnsNewValuesWhileIncrementsChangeTheirOwn) {
    IntEnc seven = 7;
    IntEnc result = seven + 5 - 2;
    EXPECT_EQ(seven.GetValue(), 7);
    EXPECT_EQ(result.GetValue(), 10);
    ++result;
    EXPECT_EQ(result.GetValue(), 11);
    --result;
    EXPECT_EQ(result.GetValue(), 10);
    IntEnc before = result++;
    EXPECT_EQ(before.GetValue(), 10);
    EXPECT_EQ(result.GetValue(), 11);

    EXPECT_EQ((IntEnc(6) * IntEnc(7)).GetValue(), 42);
    EXPECT_EQ((IntEnc(7) / IntEnc(2)).GetValue(), 3);
    // -3.5 is cut toward zero to -3, as with plain int, not down to -4.
    EXPECT_EQ((IntEnc(-7) / IntEnc(2)).GetValue(), -3);
    EXPECT_EQ((IntEnc(7) - IntEnc(9)).GetValue(), -2);
    // The exact results, 3.9 and -1.9, lose their fraction; rounding would give 4 and -2.
    EXPECT_EQ((IntEnc(1) + 2.9f).GetValue(), 3);
    EXPECT_EQ((IntEnc(1) - 2.9f).GetValue(), -1);
    IntEnc acc = 2;
    // Unlike the operators, these change acc itself and return the new value, so the steps chain:
    // 2 + 3 = 5, 5 * -4 = -20, and -20 / 6 = -3.33, cut to -3.
    EXPECT_EQ(acc.AddValue(3), 5);
    EXPECT_EQ(acc.MulValue(-4), -20);
    EXPECT_EQ(acc.DivValue(6), -3);
    EXPECT_EQ(acc.ToString(), "-3");
    int plain = acc;
    float asFloat = acc;
    EXPECT_EQ(plain, -3);
    EXPECT_EQ(asFloat, -3.0f);
}

TEST_F(MaskedValues, ComparesAndHashesByPlainValue) {
    IntEnc a = 3, b = 3, c = 4;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(std::hash<IntEnc>()(a), std::hash<IntEnc>()(b));
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a == 3);
    EXPECT_TRUE(3 == a);
    EXPECT_TRUE(a < c && a <= b && c > a && c >= 4 && a < 4 && c > 3);
    // The set needs hash and equality to agree: a and b both hold 3 and must collapse into one
    // element, whatever their stored form.
    std::unordered_set<IntEnc> set{a, b, c};
    EXPECT_EQ(set.size(), 2u);
}

TEST_F(MaskedValues, ConversionsTruncateTowardZeroAndNeverOverflow) {
    struct Case {
        double in;
        // Casting 1e10 or NaN straight to int is undefined in C++, so out-of-range values must
        // stop at the int limits and NaN must become 0.
        int out;
    } cases[] = {{2.9, 2}, {-2.9, -2}, {0.5, 0}, {-0.5, 0}, {1e10, INT_MAX}, {-1e10, INT_MIN}, {NAN, 0}};
    for (auto c : cases) {
        EXPECT_EQ(IntEnc(static_cast<float>(c.in)).GetValue(), c.out) << c.in;
        EXPECT_EQ(IntEnc(FloatEnc(static_cast<float>(c.in))).GetValue(), c.out) << c.in;
    }
    FloatEnc f = IntEnc(12);
    EXPECT_EQ(f.GetValue(), 12.0f);
}

TEST_F(MaskedValues, DivisionByZeroAndMinusOneAndOverflowWrapAround) {
    EXPECT_EQ((IntEnc(5) / IntEnc(0)).GetValue(), 0);
    EXPECT_EQ((IntEnc(5) / IntEnc(-1)).GetValue(), -5);
    // The true quotient, 2147483648, is one too large for int and wraps back to INT_MIN; the plain
    // division would be undefined.
    EXPECT_EQ((IntEnc(INT_MIN) / IntEnc(-1)).GetValue(), INT_MIN);
    IntEnc z = 5;
    EXPECT_EQ(z.DivValue(0), 0);
    EXPECT_EQ((IntEnc(INT_MAX) + 1).GetValue(), INT_MIN);
    EXPECT_EQ((IntEnc(INT_MIN) - 1).GetValue(), INT_MAX);
    // Negating INT_MIN wraps to INT_MIN itself, and adding the two gives -2^32, which is 0 in 32
    // bits. Likewise 65536 * 65536 is 2^32 and leaves 0.
    EXPECT_EQ((IntEnc(INT_MIN) - INT_MIN).GetValue(), 0);
    EXPECT_EQ((IntEnc(65536) * IntEnc(65536)).GetValue(), 0);
    IntEnc top = INT_MAX;
    ++top;
    EXPECT_EQ(top.GetValue(), INT_MIN);
}

TEST_F(MaskedValues, GrowthLimitStopsLargeIncreases) {
    // The second argument is the largest single increase allowed. It is inclusive: adding 10 gives
    // 15, while adding 11 is refused, yields 0 and logs a line.
    IntEnc limited(5, 10);
    EXPECT_EQ((limited + 10).GetValue(), 15);
    EXPECT_EQ(Logged("variable was infected"), 0);
    EXPECT_EQ((limited + 11).GetValue(), 0);
    EXPECT_EQ((limited + IntEnc(11)).GetValue(), 0);
    EXPECT_EQ((limited + 11.5f).GetValue(), 0);
    EXPECT_EQ((limited - (-11)).GetValue(), 0);  // subtracting adds the negation
    EXPECT_EQ((limited - 100).GetValue(), -95);  // a decrease is never limited
    // One line for each of the four refused increases; the decrease by 100 adds none.
    EXPECT_EQ(Logged("variable was infected"), 4);
    EXPECT_EQ(((limited + 1) + 100).GetValue(), 106) << "results carry no limit";
    // A refused AddValue leaves 0 in the value itself, which is why adding 3 next gives 3 and not
    // 8.
    EXPECT_EQ(limited.AddValue(20), 0);
    EXPECT_EQ(limited.AddValue(3), 3) << "AddValue keeps the limit of its value";
    EXPECT_EQ((IntEnc(1) + INT_MAX).GetValue(), INT_MIN) << "no limit by default";
}

TEST_F(MaskedValues, EntriesRoundTripAndRejectEdits) {
    IntEnc(42).SerializeStr("lvl");
    EXPECT_EQ(SecurePrefs::GetString("lvl").rfind("lvl;", 0), 0u);
    EXPECT_EQ(IntEnc::DeSerializeFromStr("lvl", 0).GetValue(), 42);
    EXPECT_EQ(IntEnc::DeSerializeFromStr("never written", 9).GetValue(), 9);
    // Semicolons inside the name must not be taken for the borders between fields.
    IntEnc(-123456).SerializeStr("name;with;separators");
    EXPECT_EQ(IntEnc::DeSerializeFromStr("name;with;separators", 0).GetValue(), -123456);

    // Editing any stored number (raw, check, shifter, mask) is caught.
    for (size_t field = 1; field <= 4; ++field) {
        // Written afresh each round, since the previous round left a damaged entry.
        IntEnc(42).SerializeStr("lvl");
        std::string original = SecurePrefs::GetString("lvl");
        std::string number = original.substr(original.rfind(';') + 1);
        // The last field gets the smallest possible edit, its lowest bit flipped (6 becomes 7, for
        // example); the others are replaced outright.
        EditEntry("lvl", field, field == 4 ? std::to_string(std::stoll(number) ^ 1) : "12345");
        EXPECT_EQ(IntEnc::DeSerializeFromStr("lvl", 0).GetValue(), 0) << "field " << field;
    }
    // In turn: nothing at all, a number missing, a letter for a number, a trailing space, empty
    // numbers, and a number beyond 32 bits. Each must give the default.
    for (const char* bad :
         {"", "lvl;1;2;3", "lvl;1;2;3;x", "lvl;1;2;3;4 ", "lvl;;;;", "lvl;99999999999;1;2;3"}) {
        SecurePrefs::SetString("lvl", bad);
        EXPECT_EQ(IntEnc::DeSerializeFromStr("lvl", -1).GetValue(), -1) << bad;
    }
}

TEST_F(MaskedValues, FloatMembersFollowFloatRules) {
    FloatEnc f = 2.5f;
    EXPECT_EQ((f + 1).GetValue(), 3.5f);
    EXPECT_EQ((f - 0.5f).GetValue(), 2.0f);
    EXPECT_EQ((f * FloatEnc(2.0f)).GetValue(), 5.0f);
    EXPECT_TRUE(std::isinf((f / FloatEnc(0.0f)).GetValue()));
    // The hash agrees with the value in thousandths: 2.5 gives 2500.
    EXPECT_EQ(f.GetHashCode(), 2500);
    EXPECT_EQ(static_cast<int>(FloatEnc(-2.9f)), -2);
    f.SetValue(7);
    EXPECT_EQ(f.GetValue(), 7.0f);
    EXPECT_TRUE(FloatEnc(1.5f) == FloatEnc(1.5f));
    EXPECT_TRUE(FloatEnc(1.5f) < 2.0f);
    FloatEnc limited(0.0f, 1.0f);
    EXPECT_EQ((limited + 1.5f).GetValue(), 0.0f);

    // Every float, however extreme, reads back exactly from its entry text.
    for (float v : {0.1f, -0.0f, 1e-40f, -3.4e38f, 123456.789f, INFINITY, -INFINITY}) {
        FloatEnc(v).SerializeStr("f");
        float back = FloatEnc::DeSerializeFromStr("f", 99.0f).GetValue();
        // Bits are compared because -0.0 == 0.0 holds and would hide a lost sign. The default of
        // 99 is not among the inputs, so a refused entry cannot pass.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << v;
    }
    FloatEnc(1.25f).SerializeStr("f");
    EditEntry("f", 1, "1.5");
    EXPECT_EQ(FloatEnc::DeSerializeFromStr("f", -1.0f).GetValue(), -1.0f);
}

TEST_F(MaskedValues, BooleansAreSignsOfAMaskedInteger) {
    BoolEnc yes = true, no = false;
    EXPECT_TRUE(static_cast<bool>(yes));
    EXPECT_FALSE(static_cast<bool>(no));
    EXPECT_TRUE(!no);
    EXPECT_EQ(yes.GetValue(), BoolEnc::boolTrue);
    EXPECT_EQ(no.GetValue(), -BoolEnc::boolTrue);
    EXPECT_TRUE(static_cast<bool>(yes == BoolEnc(true)));
    EXPECT_TRUE(static_cast<bool>(yes != no));
    EXPECT_FALSE(static_cast<bool>(yes == no));
    BoolEnc flipped = false;
    // True is +boolTrue and false is -boolTrue, so multiplying by -1 flips the value, and adding
    // -2 * boolTrue takes true to false.
    flipped.MulValue(-1);
    EXPECT_TRUE(static_cast<bool>(flipped));
    flipped.AddValue(-2 * BoolEnc::boolTrue);
    EXPECT_FALSE(static_cast<bool>(flipped));

    std::string text = yes.SerializeStr("sound");
    EXPECT_EQ(text.rfind("sound;", 0), 0u);
    // Takes the entry text itself, where IntEnc and FloatEnc take the key; unreadable text counts
    // as false.
    EXPECT_TRUE(static_cast<bool>(BoolEnc::DeSerializeFromStr(text)));
    EXPECT_FALSE(static_cast<bool>(BoolEnc::DeSerializeFromStr("garbage")));
}
