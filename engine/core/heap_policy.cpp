#include "engine/core/heap_policy.hpp"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void SetUpHeap() {
#if defined(__GLIBC__)
    static const bool done = [] {
        // A fixed threshold also stops the library from raising it after the first big block is freed.
        // Not lower: the software renderer's per-draw scratch would then cost a fresh mapping each time.
        mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
        return true;
    }();
    (void)done;
#endif
}

}  // namespace engine
