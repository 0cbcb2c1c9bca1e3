// Counts the heap allocations this thread makes while a HeapCount lives: every operator new, and under
// AddressSanitizer every allocation its allocator serves. For tests that a steady loop allocates nothing.
#pragma once

#include <cstdint>

namespace test_support {

class HeapCount {
  public:
    HeapCount();
    ~HeapCount();
    HeapCount(const HeapCount&) = delete;
    HeapCount& operator=(const HeapCount&) = delete;
    // Allocations since this count began.
    uint64_t allocations() const;

  private:
    uint64_t start_;
};

}  // namespace test_support
