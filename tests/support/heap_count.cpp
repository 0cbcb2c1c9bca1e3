#include "tests/support/heap_count.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VROOM_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VROOM_TEST_ASAN 1
#endif

namespace {
// Plain thread-locals (no constructor), safe to touch from inside an allocation.
thread_local int t_counting = 0;
thread_local uint64_t t_allocations = 0;

void Counted() {
    if (t_counting > 0) ++t_allocations;
}
}  // namespace

namespace test_support {

HeapCount::HeapCount() : start_(t_allocations) {
    ++t_counting;
}
HeapCount::~HeapCount() {
    --t_counting;
}
uint64_t HeapCount::allocations() const {
    return t_allocations - start_;
}

}  // namespace test_support

#ifdef VROOM_TEST_ASAN
// The sanitizer owns operator new; it tells its hooks of every allocation instead (the runtime's own
// interface, declared here as its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, size_t) {
    Counted();
}
void OnFree(const volatile void*) {}
[[maybe_unused]] const int g_hooks = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace

#else
void OnHeapAllocation(std::size_t) {
    Counted();
}

#include "tests/support/replacement_new.hpp"
#endif
