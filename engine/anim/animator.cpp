/*
 * Runs a state machine whose states and transitions sit in a controller, while the component keeps
 * only the current state's name, the time in it and the pending triggers. Each frame Advance
 * enters the entry state if there is none yet, moves the time on, poses the object and then tries
 * the transitions. Entering a state resets the time and poses its first frame at once, so a
 * transition shows in the same frame.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, ClipPtr clip, bool loop, float speed) {
    states.push_back(AnimatorState{std::move(name), std::move(clip), speed, loop});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to, std::string trigger) {
    transitions.push_back(AnimatorTransition{std::move(from), std::move(to), std::move(trigger), false});
    return *this;
}

// The result points into the states vector, so adding a state may invalidate it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::entry() const {
    // A set entryState that matches no state gives null; there is no fallback to the first state.
    if (!entryState.empty()) return FindState(entryState);
    return states.empty() ? nullptr : &states.front();
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is held at most once, so setting it twice before it is used fires one transition.
    if (!GetTrigger(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::GetTrigger(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

const AnimatorState* Animator::current() const {
    return controller ? controller->FindState(state_) : nullptr;
}

namespace {
// A false loop flag does not stop a looping clip: either setting alone makes the state loop, and
// then it is never done.
bool Loops(const AnimatorState& s) {
    return s.loop || (s.clip && s.clip->wrapMode != WrapMode::Once);
}
float Duration(const AnimatorState& s) {
    return s.clip ? s.clip->duration() : 0;
}
}  // namespace

float Animator::normalizedTime() const {
    const AnimatorState* s = current();
    if (!s) return 0;
    float d = Duration(*s);
    return d > 0 ? time_ / d : 1.0f;
}

bool Animator::isDone() const {
    const AnimatorState* s = current();
    return s && !Loops(*s) && time_ >= Duration(*s);
}

bool Animator::Play(std::string_view stateName) {
    const AnimatorState* s = controller ? controller->FindState(stateName) : nullptr;
    if (!s) {
        Log::Warning("no state \"" + std::string(stateName) + "\" on " + gameObject().Path());
        return false;
    }
    Enter(*s);
    return true;
}

void Animator::Enter(const AnimatorState& s) {
    // The name must be set before posing, because ApplyPose finds the state through it.
    state_ = s.name;
    time_ = 0;
    ApplyPose();
}

void Animator::ApplyPose() {
    const AnimatorState* s = current();
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    float t = time_;
    // LocalTime would hold a Once clip at its end, so the looping is done here: 5 s into a 2 s
    // clip samples 1 s.
    if (s->loop && clip.wrapMode == WrapMode::Once) {
        float d = clip.duration();
        t = d > 0 ? std::fmod(t, d) : 0;
    } else {
        t = clip.LocalTime(t);
    }
    clip.Sample(transform(), t);
}

bool Animator::TakeTransition() {
    const AnimatorState* cur = current();
    if (!controller || !cur) return false;
    bool done = isDone();
    // From the current state first, then from any state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& tr : controller->transitions) {
            bool fromHere = pass == 0 ? tr.from == state_ : tr.from.empty();
            if (!fromHere) continue;
            // Skipping comes before the trigger is used up, so the trigger stays set and may fire
            // after a later state change.
            if (pass == 1 && tr.to == state_ && !tr.toSelf) continue;
            bool fire = tr.trigger.empty() ? done : GetTrigger(tr.trigger);
            if (!fire) continue;
            const AnimatorState* next = controller->FindState(tr.to);
            if (!next) {
                Log::Warning("transition to unknown state \"" + tr.to + "\"");
                continue;
            }
            // Used up before entering, so one SetTrigger cannot also carry the next state onward
            // in the same Advance.
            if (!tr.trigger.empty()) ResetTrigger(tr.trigger);
            Enter(*next);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!controller) return;
    if (state_.empty()) {
        if (const AnimatorState* e = controller->entry()) Enter(*e);
    }
    const AnimatorState* s = current();
    if (!s) return;
    float d = Duration(*s);
    time_ += dt * speed * s->speed;
    // Holding the time at the end keeps normalizedTime at 1 while a finished state waits for a
    // trigger.
    if (!Loops(*s) && time_ > d) time_ = d;
    ApplyPose();
    // A few in a row at most, so a cycle of done-transitions cannot spin.
    for (int i = 0; i < 4 && TakeTransition(); ++i) {
    }
}

void Animator::OnCreate() {
    // A state already entered through Play is kept. If the controller is set only after creation,
    // the first Advance enters the entry state instead.
    if (controller && state_.empty())
        if (const AnimatorState* e = controller->entry()) Enter(*e);
}

void Animator::OnFrame() {
    Advance(static_cast<float>(Time::deltaTime()));
}

}  // namespace engine
