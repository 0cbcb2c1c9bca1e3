// What every fuzz target shares: the libFuzzer entry point and quiet logs (the event log still counts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Diagnostics for bad input are expected by the thousand; standard error stays for real reports.
inline void Quiet() {
    static bool done = [] {
        engine::Log::SetQuiet(true);
        return true;
    }();
    (void)done;
}

// A broken promise of the code under test: libFuzzer and the replay both report the input.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace fuzz
