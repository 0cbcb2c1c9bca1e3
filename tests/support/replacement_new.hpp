// The program's own operator new and delete over malloc and free, each allocation told first to
// OnHeapAllocation(size), which the including program defines: how the tests and the benches count heap
// allocations. Replacement functions may be defined once per program: include this from one source file.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

void OnHeapAllocation(std::size_t size);

namespace replacement_new_detail {

inline void* Allocate(std::size_t size, std::size_t align) {
    OnHeapAllocation(size);
    if (size == 0) size = 1;
    void* p = align > alignof(std::max_align_t)
                  ? std::aligned_alloc(align, (size + align - 1) / align * align)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

inline void* AllocateOrNull(std::size_t size) noexcept {
    try {
        return Allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace replacement_new_detail

// The replacements pair malloc with free themselves; the compiler cannot see that they replace the
// standard ones.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    return replacement_new_detail::Allocate(size, 0);
}
void* operator new[](std::size_t size) {
    return replacement_new_detail::Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return replacement_new_detail::Allocate(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return replacement_new_detail::Allocate(size, static_cast<std::size_t>(align));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return replacement_new_detail::AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return replacement_new_detail::AllocateOrNull(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
