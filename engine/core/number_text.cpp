#include "engine/core/number_text.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool SameWord(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}

bool IsNan(std::string_view t) {
    if (SameWord(t, "nan")) return true;
    if (t.size() < 5 || !SameWord(t.substr(0, 4), "nan(") || t.back() != ')') return false;
    for (char c : t.substr(4, t.size() - 5))
        if (!IsDigit(c) && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '_') return false;
    return true;
}

// Digits with at most one point and at least one digit, then an optional exponent; reports whether a
// digit other than 0 stands before the exponent.
bool IsDecimal(std::string_view t, bool& nonZero) {
    size_t i = 0, digits = 0;
    nonZero = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (IsDigit(t[i])) {
            ++digits;
            nonZero = nonZero || t[i] != '0';
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i == t.size()) return true;
    if (t[i] != 'e' && t[i] != 'E') return false;
    if (++i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (!IsDigit(t[i])) return false;
    return true;
}

}  // namespace

bool ParseFloat(std::string_view text, float& out) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view t = negative ? text.substr(1) : text;
    const float sign = negative ? -1.0f : 1.0f;
    if (SameWord(t, "inf") || SameWord(t, "infinity")) {
        out = sign * std::numeric_limits<float>::infinity();
        return true;
    }
    if (IsNan(t)) {
        out = std::copysign(std::numeric_limits<float>::quiet_NaN(), sign);
        return true;
    }
    bool nonZero = false;
    if (!IsDecimal(t, nonZero)) return false;
    // strtof rounds to the nearest float, as std::from_chars does; its decimal point is the C locale's '.',
    // which the program never changes (no setlocale).
    const std::string copy(t);
    char* end = nullptr;
    const float v = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    if (std::isinf(v) || (v == 0 && nonZero)) return false;
    out = sign * v;
    return true;
}

}  // namespace engine
