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

#if !defined(__cpp_lib_atomic_shared_ptr)
#include <atomic>
#include <memory>
namespace std {
// std::atomic<std::shared_ptr<T>> over the library's atomic shared_ptr functions.
template <class T>
struct atomic<shared_ptr<T>> {
    atomic() noexcept = default;
    atomic(shared_ptr<T> value) noexcept : value_(std::move(value)) {}
    atomic(const atomic&) = delete;
    atomic& operator=(const atomic&) = delete;

    shared_ptr<T> load(memory_order = memory_order_seq_cst) const noexcept { return atomic_load(&value_); }
    void store(shared_ptr<T> value, memory_order = memory_order_seq_cst) noexcept {
        atomic_store(&value_, std::move(value));
    }
    shared_ptr<T> exchange(shared_ptr<T> value, memory_order = memory_order_seq_cst) noexcept {
        return atomic_exchange(&value_, std::move(value));
    }
    bool compare_exchange_weak(shared_ptr<T>& expected, shared_ptr<T> desired, memory_order = memory_order_seq_cst,
                               memory_order = memory_order_seq_cst) noexcept {
        return atomic_compare_exchange_weak(&value_, &expected, std::move(desired));
    }
    bool compare_exchange_strong(shared_ptr<T>& expected, shared_ptr<T> desired,
                                 memory_order = memory_order_seq_cst, memory_order = memory_order_seq_cst) noexcept {
        return atomic_compare_exchange_strong(&value_, &expected, std::move(desired));
    }
    operator shared_ptr<T>() const noexcept { return load(); }

  private:
    shared_ptr<T> value_;
};
}  // namespace std
#endif
