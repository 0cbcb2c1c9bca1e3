// The error policy. Programming errors (a broken invariant, a stale handle dereferenced, a caller's mistake)
// are VROOM_ASSERT: in every build with tests they stop the game at once with the place in the log; in a
// build without them (the shipped one, VROOM_HARD_ASSERTS off) each place is logged once and the game goes
// on. Faults from outside (a damaged file, a missing asset, a bad argument from content) are logged with
// their place and answered with a safe value: VROOM_FAIL_IF and VROOM_FAIL_IF_V. A function that can fail
// returns a Result: the value, or the reason it could not be made.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// Logs "assertion failed: COND at FILE:LINE" as an error, flushes the event log and aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);
// The shipped build's answer: logs the same line the first time this place fails (LOGGED remembers it).
void AssertFailedOnce(bool& logged, const char* condition, const char* file, int line);
// Logs "check failed: COND at FILE:LINE" as an error; the caller then returns its safe value.
void CheckFailed(const char* condition, const char* file, int line);

}  // namespace engine

#ifdef VROOM_SOFT_ASSERTS
#define VROOM_ASSERT(cond)                                            \
    ((cond) ? static_cast<void>(0) : [](const char* file, int line) { \
        static bool logged = false;                                   \
        ::engine::AssertFailedOnce(logged, #cond, file, line);        \
    }(__FILE__, __LINE__))
#else
#define VROOM_ASSERT(cond) ((cond) ? static_cast<void>(0) : ::engine::AssertFailed(#cond, __FILE__, __LINE__))
#endif

#define VROOM_FAIL_IF(cond)                                   \
    do {                                                      \
        if (cond) {                                           \
            ::engine::CheckFailed(#cond, __FILE__, __LINE__); \
            return;                                           \
        }                                                     \
    } while (false)

#define VROOM_FAIL_IF_V(cond, value)                          \
    do {                                                      \
        if (cond) {                                           \
            ::engine::CheckFailed(#cond, __FILE__, __LINE__); \
            return value;                                     \
        }                                                     \
    } while (false)

namespace engine {

// Why something could not be done, in words for the log.
struct Failure {
    std::string reason;
};
inline Failure Fail(std::string reason) {
    return Failure{std::move(reason)};
}

// A value or the reason there is none. Reading the value of a failed result is a programming error.
template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.reason)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

    // A failed result has no value to hand out, so past the check the optional's own guard ends the game.
    T& value() & {
        VROOM_ASSERT(ok());
        return value_.value();
    }
    const T& value() const& {
        VROOM_ASSERT(ok());
        return value_.value();
    }
    T&& value() && {
        VROOM_ASSERT(ok());
        return std::move(value_.value());
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T value_or(T fallback) const& { return ok() ? *value_ : std::move(fallback); }

  private:
    std::optional<T> value_;
    std::string error_;
};

// Success or the reason for failure, for work that makes no value.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : failed_(true), error_(std::move(failure.reason)) {}
    static Result Ok() { return {}; }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

  private:
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
