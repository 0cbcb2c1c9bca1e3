// What the C++ library of Debian's emscripten (3.1.6) still lacks of C++20, given to every file of the
// page's build (-include).
#pragma once
#if defined(__cplusplus)

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
namespace std {
// Floating-point to_chars and from_chars over the C library: the shortest text that reads back as the
// same value, and a strict read (no leading space or plus sign, the whole number or nothing).
namespace web_compat {
template <class F>
to_chars_result Shortest(char* first, char* last, F value, int digits, F (*read)(const char*, char**)) {
    char text[64];
    int n = 0;
    for (int p = 1; p <= digits; ++p) {
        n = snprintf(text, sizeof text, "%.*g", p, static_cast<double>(value));
        if (read(text, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(n));
    return {first + n, errc()};
}
template <class F>
from_chars_result Read(const char* first, const char* last, F& value, F (*read)(const char*, char**)) {
    if (first == last || *first == ' ' || *first == '+' || (*first >= '\t' && *first <= '\r'))
        return {first, errc::invalid_argument};
    string text(first, last);
    char* end = nullptr;
    errno = 0;
    F v = read(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = v;
    return {stop, errc()};
}
inline float ReadFloat(const char* s, char** end) {
    return strtof(s, end);
}
inline double ReadDouble(const char* s, char** end) {
    return strtod(s, end);
}
}  // namespace web_compat
inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::Shortest(first, last, value, 9, web_compat::ReadFloat);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::Shortest(first, last, value, 17, web_compat::ReadDouble);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return web_compat::Read(first, last, value, web_compat::ReadFloat);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return web_compat::Read(first, last, value, web_compat::ReadDouble);
}
}  // namespace std
#endif

#endif  // __cplusplus
