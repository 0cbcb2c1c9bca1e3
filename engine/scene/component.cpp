/*
 * Gives a component its enabled switch, methods callable by name, delayed or repeating calls to
 * them, and routines that run over several frames. Timed work is accepted only while the component
 * can run, and RunDueInvocations and StepRoutines carry it forward. Handlers may cancel work,
 * start more or destroy the component, so both passes walk a copy, look each entry up again and
 * check that the component still exists before touching its members.
 */
#include "engine/scene/component.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/detail/world_hooks.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name;
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // The flag is kept even when the owner is not live yet; the hooks run only for a live owner
    // and a component that is not destroyed.
    if (!owner_->live_ || destroyed_) return;
    if (on)
        detail::WorldHooks::ActivateComponent(this);
    else
        detail::WorldHooks::DeactivateComponent(this);
}

void Component::RegisterMethod(std::string name, std::function<void()> fn) {
    for (auto& m : methods_)
        if (m.name == name) {
            // Replacing in place keeps names unique, and pending invocations, which store only the
            // name, will call the new handler.
            m.fn = std::move(fn);
            return;
        }
    methods_.push_back({std::move(name), std::move(fn)});
}

bool Component::HasMethod(std::string_view name) const {
    return std::any_of(methods_.begin(), methods_.end(), [&](const Method& m) { return m.name == name; });
}

bool Component::CallMethod(std::string_view name) {
    for (auto& m : methods_)
        if (m.name == name) {
            auto fn = m.fn;  // the handler may register more methods
            fn();
            return true;
        }
    return false;
}

void Component::Invoke(std::string_view method, double delay) {
    InvokeEvery(method, delay, 0);
}

void Component::InvokeEvery(std::string_view method, double delay, double rate) {
    if (!HasMethod(method)) {
        Log::Warning(std::string(TypeName()) + " has no method '" + std::string(method) + "' to invoke");
        return;
    }
    if (!canRunTimed()) return;  // an inactive component runs no invocations
    // A negative delay counts as zero, and a rate of zero or less makes the call run once.
    invocations_.push_back({std::string(method), Time::time() + std::max(0.0, delay), rate});
}

void Component::CancelInvoke(std::string_view method) {
    std::erase_if(invocations_, [&](const Invocation& i) { return i.method == method; });
}

void Component::CancelInvoke() {
    invocations_.clear();
}

bool Component::IsInvoking(std::string_view method) const {
    return std::any_of(invocations_.begin(), invocations_.end(),
                       [&](const Invocation& i) { return i.method == method; });
}

void Component::RunDueInvocations(double now) {
    // Due ones in order of due time, then of request; each runs at most once per frame.
    Ref<Component> self(this);
    std::vector<Invocation> due;
    for (auto& i : invocations_)
        if (i.due <= now + 1e-9) due.push_back(i);
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due < b.due; });
    for (const Invocation& d : due) {
        if (!self || !active_) return;
        // Find it again: an earlier call may have cancelled it.
        auto it = std::find_if(invocations_.begin(), invocations_.end(),
                               [&](const Invocation& i) { return i.method == d.method && i.due == d.due; });
        if (it == invocations_.end()) continue;
        // The entry is moved on or erased before the call, because the handler may change the list
        // and leave the iterator dangling. The next due time builds on the last one, not on now:
        // due at 1.0 with a rate of 0.5 and now at 2.2, it runs once and becomes due at 1.5, so it
        // catches up by one call per frame without drifting.
        if (it->rate > 0)
            it->due += it->rate;
        else
            invocations_.erase(it);
        CallMethod(d.method);
    }
}

bool Component::canRunTimed() const {
    // From creation on (so OnCreate may schedule work), while the object is active and this enabled.
    return !destroyed_ && enabled_ && owner_->live_ && owner_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!canRunTimed()) {
        Log::Warning(std::string("Routine couldn't be started because the component ") + TypeName() +
                     " on '" + owner_->name + "' is inactive");
        return -1;
    }
    RoutineId id = nextRoutineId_++;
    Ref<Component> self(this);
    // The first part runs right here, inside the call. A routine that finishes in it is never
    // stored, so its id is returned but IsRoutineRunning is already false for it.
    if (routine.Begin()) return id;
    if (!self || !canRunTimed()) return id;  // it stopped its own owner
    routines_.push_back({id, std::move(routine)});
    return id;
}

void Component::StopRoutine(RoutineId id) {
    std::erase_if(routines_, [&](const RunningRoutine& r) { return r.id == id; });
}

void Component::StopAllRoutines() {
    routines_.clear();
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const RunningRoutine& r) { return r.id == id; });
}

void Component::StepRoutines(long frame) {
    if (routines_.empty()) return;
    Ref<Component> self(this);
    // Ids are taken up front, so a routine started during this pass waits for the next one.
    std::vector<RoutineId> ids;
    for (auto& r : routines_) ids.push_back(r.id);
    for (RoutineId id : ids) {
        if (!self || !active_) return;
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& r) { return r.id == id; });
        if (it == routines_.end()) continue;
        // Step a moved-out copy so that routines started or stopped meanwhile cannot invalidate it.
        Routine running = std::move(it->routine);
        // The emptied entry stays in the list while the routine runs; if it is gone afterwards,
        // the routine was stopped and is dropped instead of being put back.
        bool finished = running.Step(frame);
        if (!self) return;
        it = std::find_if(routines_.begin(), routines_.end(), [&](auto& r) { return r.id == id; });
        if (it == routines_.end()) continue;  // stopped while it ran
        if (finished)
            routines_.erase(it);
        else
            it->routine = std::move(running);
    }
}

// May be called from a handler or routine in the middle of a pass: the remaining entries are then
// no longer found and are skipped.
void Component::StopEverythingTimed() {
    invocations_.clear();
    routines_.clear();
}

}  // namespace engine
