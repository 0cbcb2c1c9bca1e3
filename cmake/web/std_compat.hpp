// What the C++ library of Debian's emscripten (3.1.6) still lacks of C++20, given to every file of the
// page's build (-include).
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
