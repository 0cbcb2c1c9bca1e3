// Frame-stepped routines: C++20 coroutines that wait for the next frame, for seconds, for a condition,
// or for another routine. The owning component steps them once a frame and stops them when it is
// deactivated or destroyed.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// Emscripten's C++ library still keeps the coroutine types under std::experimental.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <functional>
#include <utility>

namespace engine {

struct NextFrame {};
struct WaitSeconds {  // scaled game time
    double seconds;
};
struct WaitRealSeconds {  // real-time clock
    double seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::function<bool()> ready;  // resume when true (checked from the frame after suspension)
        long suspendFrame = -1;
        Handle child;  // a routine this one waits for

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(WaitRealSeconds w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(Routine child);
        // Anything with isDone() (a scene load, for example).
        template <class T>
        requires requires(const T& t) { t->isDone(); }
        Awaiter await_transform(T op) {
            Suspend([op] { return op->isDone(); });
            return {};
        }

        void Suspend(std::function<bool()> cond);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool done() const { return !h_ || h_.done(); }
    // Runs the routine up to its first wait. Returns true when it has finished.
    bool Begin();
    // Resumes it if what it waits for has come. Returns true when it has finished.
    bool Step(long frame);

  private:
    void Reset() {
        DestroyHandle(h_);
        h_ = {};
    }
    static void DestroyHandle(Handle h);
    static bool StepHandle(Handle h, long frame);
    Handle h_;
};

}  // namespace engine
