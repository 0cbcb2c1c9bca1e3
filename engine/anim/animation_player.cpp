/*
 * Plays one named clip at a time on the component's own transform, remembering the running clip by
 * name, not by pointer. The name is looked up again whenever the clip is needed, so removing or
 * replacing it while it runs is noticed. Each frame Advance moves the time, poses the objects,
 * then sends the events the step crossed as messages to the game object. Setting the time directly
 * poses without sending events.
 */
#include "engine/anim/animation_player.hpp"

#include <cmath>

#include "engine/core/error_policy.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace engine {

// A replaced clip keeps its slot, so the clip that counts as first for Play() stays the same. If
// it was running, playback goes on in the new clip at the same time.
void AnimationPlayer::AddClip(ClipPtr clip) {
    VROOM_ASSERT(clip);
    if (!clip) return;
    for (ClipPtr& c : clips)
        if (c && c->name == clip->name) {
            c = std::move(clip);
            return;
        }
    clips.push_back(std::move(clip));
}

AnimationClip* AnimationPlayer::GetClip(std::string_view name) const {
    for (const ClipPtr& c : clips)
        if (c && c->name == name) return c.get();
    return nullptr;
}

std::vector<std::string> AnimationPlayer::clipNames() const {
    std::vector<std::string> out;
    for (const ClipPtr& c : clips)
        if (c) out.push_back(c->name);
    return out;
}

float AnimationPlayer::GetClipLength(std::string_view name) const {
    if (AnimationClip* c = GetClip(name)) return c->duration();
    Log::Warning("no clip \"" + std::string(name) + "\" on " + gameObject().Path());
    return 0;
}

bool AnimationPlayer::Play(std::string_view name) {
    AnimationClip* clip = GetClip(name);
    if (!clip) {
        Log::Warning("no clip \"" + std::string(name) + "\" on " + gameObject().Path());
        return false;
    }
    current_ = clip->name;
    time_ = 0;
    playing_ = true;
    // An event at time 0 is not sent here; the next step forward sends it, as its window starts at
    // 0.
    clip->Sample(transform(), 0);
    return true;
}

bool AnimationPlayer::Play() {
    if (!defaultClip.empty()) return Play(defaultClip);
    for (const ClipPtr& c : clips)
        if (c) return Play(c->name);
    return false;
}

void AnimationPlayer::Stop() {
    playing_ = false;
}

void AnimationPlayer::Stop(std::string_view name) {
    if (current_ == name) playing_ = false;
}

void AnimationPlayer::SetTime(float t) {
    time_ = std::max(0.0f, t);
    Sample();
}

float AnimationPlayer::normalizedTime() const {
    AnimationClip* clip = GetClip(current_);
    float d = clip ? clip->duration() : 0;
    // A zero-length or since removed clip counts as finished and gives 1; before any clip was
    // played the result is 0.
    return d > 0 ? time_ / d : (current_.empty() ? 0.0f : 1.0f);
}

void AnimationPlayer::SetNormalizedTime(float n) {
    AnimationClip* clip = GetClip(current_);
    SetTime(clip ? n * clip->duration() : 0);
}

bool AnimationPlayer::SampleAt(std::string_view name, float t) {
    AnimationClip* clip = GetClip(name);
    if (!clip) return false;
    clip->Sample(transform(), clip->LocalTime(t));
    return true;
}

void AnimationPlayer::Sample() {
    if (AnimationClip* clip = GetClip(current_)) clip->Sample(transform(), clip->LocalTime(time_));
}

void AnimationPlayer::Advance(float dt) {
    if (!playing_) return;
    AnimationClip* clip = GetClip(current_);
    if (!clip) {  // removed while playing
        playing_ = false;
        return;
    }
    float d = clip->duration();
    float from = time_;
    time_ += dt * speed;
    // Playback stops before the events go out, so a handler that starts a clip leaves the player
    // running.
    if (clip->wrapMode == WrapMode::Once && time_ >= d) {
        time_ = d;
        playing_ = false;
    }
    // Keep the raw time bounded for endless loops; the local time is what is sampled.
    if (clip->wrapMode != WrapMode::Once && d > 0 && time_ > 1e6f * d) time_ = std::fmod(time_, 2 * d);
    clip->Sample(transform(), clip->LocalTime(time_));
    if (!clip->events.empty()) FireEvents(*clip, from, time_);
}

// The window includes from but not to, so an event on the border between two frames is sent once.
// For a looping clip of 1 s stepped from 0.9 to 2.1, the passes cover 0.9 to 1, 0 to 1 and 0 to
// 0.1 in clip time.
void AnimationPlayer::FireEvents(const AnimationClip& clip, float from, float to) {
    float d = clip.duration();
    std::vector<std::string> due;
    auto collect = [&](float a, float b, bool inclusiveEnd) {
        for (const ClipEvent& e : clip.events)
            if (e.time >= a && (e.time < b || (inclusiveEnd && e.time <= b))) due.push_back(e.method);
    };
    if (clip.wrapMode == WrapMode::Once || d <= 0) {
        // The last step of a Once clip also takes in events placed exactly at its end, since no
        // later step follows.
        collect(from, to, to >= d);
    } else {
        // Each pass in turn; events of every pass crossed fire (at most a few passes a frame).
        float a = from;
        for (int guard = 0; a < to && guard < 8; ++guard) {
            float passEnd = (std::floor(a / d) + 1) * d;
            float b = std::min(to, passEnd);
            float base = passEnd - d;
            // Ping-pong fires its events going forth only.
            bool backwards =
                clip.wrapMode == WrapMode::PingPong && std::fmod(std::floor(a / d), 2.0f) == 1.0f;
            if (!backwards) collect(a - base, b - base, false);
            a = b;
        }
    }
    // The names were copied out first because a handler may change the clips or their events.
    for (const std::string& m : due) gameObject().SendMessage(m);
}

void AnimationPlayer::OnActivate() {
    if (playAutomatically) Play();
}

void AnimationPlayer::OnFrame() {
    Advance(static_cast<float>(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()));
}

}  // namespace engine
