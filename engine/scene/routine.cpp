/*
 * Drives coroutines by hand, one step at a time. Each co_await stores a condition and the current
 * frame in the promise, and Step resumes the coroutine in a later frame once that condition holds.
 * A routine waiting for another holds the child's handle and passes each step down to it, so only
 * the innermost routine tests its condition.
 */
#include "engine/scene/routine.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to learn its type. Since it is swallowed here, the
        // routine ends as finished and a waiting parent goes on.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

void Routine::promise_type::Suspend(std::function<bool()> cond) {
    ready = std::move(cond);
    suspendFrame = Time::frameCount();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    Suspend([] { return true; });
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    double due = Time::time() + w.seconds;
    Suspend([due] { return Time::time() >= due - 1e-9; });
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    double due = Time::realtime() + w.seconds;
    Suspend([due] { return Time::realtime() >= due - 1e-9; });
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    Suspend(std::move(w.condition));
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    Suspend([c = std::move(w.condition)] { return !c(); });
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine child) {
    // Takes the handle over, or the parameter's destructor would destroy the coroutine while the
    // parent still waits for it.
    Handle h = std::exchange(child.h_, {});
    if (h) {
        // The child runs to its first wait at once, without costing the parent a frame.
        h.resume();
        if (h.done()) {
            h.destroy();
            h = {};
        }
    }
    if (h) {
        this->child = h;
        Suspend(nullptr);
    } else {
        Suspend([] { return true; });
        suspendFrame = -1;  // a finished child lets the parent go on at the next step
    }
    return {};
}

void Routine::DestroyHandle(Handle h) {
    if (!h) return;
    DestroyHandle(h.promise().child);
    h.destroy();
}

bool Routine::Begin() {
    if (!h_) return true;
    h_.resume();
    return h_.done();
}

bool Routine::StepHandle(Handle h, long frame) {
    auto& p = h.promise();
    if (p.child) {
        if (!StepHandle(p.child, frame)) return false;
        p.child.destroy();
        // Cleared before the parent resumes, because the parent may at once wait for another
        // routine and store it here.
        p.child = {};
        h.resume();
        return h.done();
    }
    if (frame > p.suspendFrame && p.ready && p.ready()) h.resume();
    return h.done();
}

bool Routine::Step(long frame) {
    return !h_ || h_.done() || StepHandle(h_, frame);
}

}  // namespace engine
