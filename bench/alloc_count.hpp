// A counting allocator for the benches: every operator new of the process (all threads) is counted, so a
// bench can say how many heap allocations a frame makes. Replacement functions may be defined once per
// program: include this from a bench's one source file only.
//
// To find where they come from: run the bench with VROOM_ALLOC_TRACE=1 and every allocation made while
// tracing is on (TraceAllocations) writes its call stack to stderr, for bench/alloc_callers to name.
#pragma once

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<uint64_t> g_allocations{0};

// Heap allocations made so far by the process.
inline uint64_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

inline const char* g_traceLabel = nullptr;
inline std::atomic<bool> g_tracing{false};

// VROOM_ALLOC_TRACE is set: the bench may also write each frame's figures to stderr.
inline bool TracingWanted() {
    static const bool wanted = std::getenv("VROOM_ALLOC_TRACE") != nullptr;
    return wanted;
}

// Between TraceAllocations(label) and TraceAllocations(nullptr), with VROOM_ALLOC_TRACE set, each allocation
// writes "alloc <label> <size>" and its call stack to stderr.
inline void TraceAllocations(const char* label) {
    if (!TracingWanted()) return;
    if (label) {
        void* warm[2];
        backtrace(warm, 2);  // the first call loads the unwinder, which allocates
    }
    g_traceLabel = label;
    g_tracing.store(label != nullptr, std::memory_order_relaxed);
}

}  // namespace bench

namespace bench_detail {

inline void Trace(std::size_t size) {
    thread_local bool inside = false;
    if (inside) return;
    inside = true;
    char line[160];
    const int n = std::snprintf(line, sizeof line, "alloc %s %zu\n", bench::g_traceLabel, size);
    if (n > 0) {
        const ssize_t written = write(2, line, static_cast<std::size_t>(n));
        (void)written;
    }
    void* frames[32];
    backtrace_symbols_fd(frames, backtrace(frames, 32), 2);
    inside = false;
}

}  // namespace bench_detail

void OnHeapAllocation(std::size_t size) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (bench::g_tracing.load(std::memory_order_relaxed)) bench_detail::Trace(size);
}

#include "tests/support/replacement_new.hpp"
