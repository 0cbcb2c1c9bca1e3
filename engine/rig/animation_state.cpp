/*
 * Plays rig animations on a single track and samples their keys onto a skeleton. SetAnimation,
 * AddAnimation, ClearTrack and Update change the current entry and the queue; the events they
 * raise collect in pending_ and go out in Flush once the change is complete, so a listener may
 * call back in. Only the front of the queue has a worked-out start time, set by Schedule against
 * the entry then playing. Apply poses the skeleton from the current entry and leaves the playing
 * state alone.
 */
#include "engine/rig/animation_state.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"

namespace engine {

namespace {

// Index of the last key at or before t, or -1 when t is before every key.
template <class K>
int KeyBefore(const std::vector<K>& keys, float t) {
    // Keys must be sorted by time. With keys at 0, 1 and 2, t = 1 finds the key at 2 as the first
    // later one and returns 1; of keys with equal times the last wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const K& k) { return v < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Interpolation weight between key i and key i + 1 at time t.
template <class K>
float Weight(const std::vector<K>& keys, int i, float t) {
    // A weight of 0 tells the caller to use key i alone, which matters at the last key, where i +
    // 1 does not exist.
    if (i < 0 || i + 1 >= static_cast<int>(keys.size())) return 0;
    const K& k0 = keys[i];
    float span = keys[i + 1].time - k0.time;
    if (span <= 0 || k0.curve == RigCurve::Stepped) return 0;
    float s = std::clamp((t - k0.time) / span, 0.0f, 1.0f);
    // Smooth eases in and out: s = 0.25 gives 0.0625 * 2.5 = 0.156.
    return k0.curve == RigCurve::Smooth ? s * s * (3 - 2 * s) : s;
}

// Value of a key track at t: held before the first and after the last key.
Vec2 Sample(const std::vector<RigKey>& keys, float t) {
    // The track must have at least one key, which ApplyAnimation checks before each call.
    int i = KeyBefore(keys, t);
    if (i < 0) return {keys.front().a, keys.front().b};
    float w = Weight(keys, i, t);
    if (w == 0) return {keys[i].a, keys[i].b};
    return {Lerp(keys[i].a, keys[i + 1].a, w), Lerp(keys[i].b, keys[i + 1].b, w)};
}

}  // namespace

// Rotation and translation are added to the pose and scale multiplies it, so the skeleton must be
// in its setup pose first; a second call on the same pose would pile up. Slot colours and
// attachments replace what was there.
void ApplyAnimation(const RigAnimation& anim, float t, Skeleton& skeleton) {
    auto& bones = skeleton.bones();
    for (const RigBoneTimeline& tl : anim.bones) {
        if (tl.bone < 0 || tl.bone >= static_cast<int>(bones.size())) continue;
        BonePose& b = bones[tl.bone];
        if (!tl.rotate.empty()) b.rotation += Sample(tl.rotate, t).x;
        if (!tl.translate.empty()) {
            Vec2 v = Sample(tl.translate, t);
            b.x += v.x, b.y += v.y;
        }
        if (!tl.scale.empty()) {
            Vec2 v = Sample(tl.scale, t);
            b.scaleX *= v.x, b.scaleY *= v.y;
        }
    }
    auto& slots = skeleton.slots();
    for (const RigSlotTimeline& tl : anim.slots) {
        if (tl.slot < 0 || tl.slot >= static_cast<int>(slots.size())) continue;
        SlotPose& s = slots[tl.slot];
        if (!tl.color.empty()) {
            int i = KeyBefore(tl.color, t);
            if (i < 0) {
                s.color = tl.color.front().color;
            } else {
                float w = Weight(tl.color, i, t);
                s.color =
                    w == 0 ? tl.color[i].color : Color::Lerp(tl.color[i].color, tl.color[i + 1].color, w);
            }
        }
        if (!tl.attachment.empty()) {
            int i = KeyBefore(tl.attachment, t);
            // Before the first key the attachment stays as it was, unlike the colour, which takes
            // its first key's value early.
            if (i >= 0) s.attachment = tl.attachment[i].name;
        }
    }
}

// Clears lastError_ first, so it describes the latest lookup only. The returned pointer belongs to
// data_ and lasts no longer than that data.
const RigAnimation* AnimationState::Find(int track, std::string_view name, const char* what) {
    lastError_.clear();
    if (track != 0) {
        lastError_ = "Only track 0 is available, not " + std::to_string(track);
    } else if (!data_) {
        lastError_ = "No rig data";
    } else if (const RigAnimation* a = data_->FindAnimation(name)) {
        return a;
    } else {
        lastError_ = "Animation not found: " + std::string(name);
    }
    if (logErrors)
        Log::Error(std::string("Rig ") + (data_ ? data_->name : std::string()) + ": " + what + ": " +
                   lastError_);
    return nullptr;
}

void AnimationState::SetData(std::shared_ptr<const RigData> data) {
    data_ = std::move(data);
    current_.reset();
    queue_.clear();
    // Events not yet sent are dropped, and the old entry gets no End event.
    pendingCount_ = 0;
    idleTime_ = 0;
}

bool AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const RigAnimation* anim = Find(track, name, "SetAnimation");
    if (!anim) return false;
    // Emit copies the entry, so the End event keeps the old name and time although the entry is
    // overwritten below.
    if (current_) Emit(TrackEventType::End, *current_);
    queue_.clear();
    // Made in place: the name's room is reused.
    TrackEntry& e = current_ ? *current_ : current_.emplace();
    e.track = track;
    e.animation.assign(anim->name);
    e.loop = loop;
    e.delay = 0;
    e.duration = anim->duration;
    e.time = 0;
    e.completions = 0;
    e.startAt = 0;
    idleTime_ = 0;
    Emit(TrackEventType::Start, *current_);
    Flush();
    return true;
}

bool AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const RigAnimation* anim = Find(track, name, "AddAnimation");
    if (!anim) return false;
    TrackEntry e;
    e.track = track;
    e.animation = anim->name;
    e.loop = loop;
    e.delay = delay;
    e.duration = anim->duration;
    // An entry further back is scheduled when it reaches the front, because its start depends on
    // the entry playing before it.
    if (queue_.empty()) Schedule(e);
    queue_.push_back(std::move(e));
    return true;
}

// startAt is measured on the current entry's time, or on idleTime_ when nothing plays. A positive
// delay counts from the current entry's start; zero or less counts from the end of its pass. For a
// loop of duration 2 at time 5 with delay -0.5, the pass ends at (2 + 1) * 2 = 6 and startAt is
// 5.5.
void AnimationState::Schedule(TrackEntry& next) const {
    if (!current_) {
        // Nothing plays: the delay counts from now.
        next.startAt = idleTime_ + std::max(0.0f, next.delay);
        return;
    }
    const TrackEntry& before = *current_;
    if (next.delay > 0) {
        next.startAt = next.delay;
        return;
    }
    float d = before.duration;
    float passEnd = d;
    if (before.loop && d > 0) passEnd = (std::floor(before.time / d) + 1) * d;
    next.startAt = std::max(0.0f, passEnd + next.delay);
}

void AnimationState::ClearTrack(int track) {
    if (track != 0) return;
    if (current_) Emit(TrackEventType::End, *current_);
    current_.reset();
    queue_.clear();
    idleTime_ = 0;
    Flush();
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
    return track == 0 && current_ ? &*current_ : nullptr;
}

int AnimationState::AddListener(Listener fn) {
    // Held by shared_ptr so that the copy in calling_ keeps a function alive when its listener
    // removes itself during the call.
    listeners_.emplace_back(nextListener_, std::make_shared<const Listener>(std::move(fn)));
    return nextListener_++;
}

void AnimationState::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

int AnimationState::OnComplete(std::function<void(const TrackEntry&)> fn) {
    return AddListener([fn = std::move(fn)](TrackEventType type, const TrackEntry& e) {
        if (type == TrackEventType::Complete) fn(e);
    });
}

void AnimationState::Emit(TrackEventType type, const TrackEntry& e) {
    // Slots of pending_ are reused between flushes, so pendingCount_, not the vector's size, tells
    // how many events wait.
    if (pendingCount_ < pending_.size()) {
        pending_[pendingCount_].first = type;
        pending_[pendingCount_].second = e;  // into the kept entry's room
    } else {
        pending_.emplace_back(type, e);
    }
    ++pendingCount_;
}

void AnimationState::Flush() {
    if (flushing_) return;  // the outer flush goes on to the events a listener added
    flushing_ = true;
    for (size_t i = 0; i < pendingCount_; ++i) {
        sending_ = pending_[i];  // a listener may emit more, which may move pending_
        // The listeners as they are now: a listener may add or remove listeners.
        calling_.clear();
        // A listener removed during an event may still be called for that event, and one added
        // then hears only from the next event on.
        for (auto& [id, fn] : listeners_) calling_.push_back(fn);
        for (size_t k = 0; k < calling_.size(); ++k)
            if (*calling_[k]) (*calling_[k])(sending_.first, sending_.second);
    }
    calling_.clear();
    pendingCount_ = 0;
    flushing_ = false;
}

void AnimationState::Update(float dt) {
    // A negative dt or timeScale stops the clock; it does not run backwards.
    float step = std::max(0.0f, dt * timeScale);
    if (!current_) {
        idleTime_ += step;
        if (!queue_.empty() && idleTime_ >= queue_.front().startAt) {
            // The time past the start is played at once: idle 1.1 against a start of 1.0 leaves
            // 0.1, which becomes the step added below.
            float over = idleTime_ - queue_.front().startAt;
            current_ = queue_.front();
            queue_.pop_front();
            current_->time = 0;
            idleTime_ = 0;
            Emit(TrackEventType::Start, *current_);
            if (!queue_.empty()) Schedule(queue_.front());
            step = over;
        } else {
            Flush();
            return;
        }
    }
    current_->time += step;
    // Each round settles one entry; a long step may run through several short ones.
    for (int round = 0; round < 16 && current_; ++round) {
        TrackEntry& c = *current_;
        float d = c.duration;
        if (d <= 0) {
            // An entry without length completes once, even when it loops, since no pass can be
            // counted for it.
            if (c.completions == 0) {
                c.completions = 1;
                Emit(TrackEventType::Complete, c);
            }
        } else if (c.loop) {
            int passes = ClampToInt(std::floor(c.time / d), 0, 1 << 30);  // a tiny duration loops a lot
            // One event a pass, but never a flood after a long pause.
            if (passes - c.completions > 8) c.completions = passes - 8;
            // After a jump from 3 to 20 passes the count was moved to 12, so eight events go out
            // and completions still ends at 20.
            while (c.completions < passes) {
                ++c.completions;
                Emit(TrackEventType::Complete, c);
            }
        } else if (c.time >= d && c.completions == 0) {
            // A finished entry stays current while nothing queued is due, and Apply holds its last
            // pose.
            c.completions = 1;
            Emit(TrackEventType::Complete, c);
        }
        if (queue_.empty() || c.time < queue_.front().startAt) break;
        // The overshoot is carried into the next entry so that timing does not drift: time 2.3
        // against a start of 2 begins it at 0.3.
        float over = c.time - queue_.front().startAt;
        // c refers to current_ itself, so End has to be emitted before the next entry is written
        // over it.
        Emit(TrackEventType::End, c);
        current_ = queue_.front();
        queue_.pop_front();
        current_->time = over;
        // Has to follow the two assignments to current_, as Schedule reads the new entry's
        // duration and time.
        if (!queue_.empty()) Schedule(queue_.front());
        Emit(TrackEventType::Start, *current_);
    }
    Flush();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Starts from the setup pose each time because ApplyAnimation adds to whatever pose it finds.
    skeleton.SetToSetupPose();
    if (current_ && data_)
        if (const RigAnimation* anim = data_->FindAnimation(current_->animation)) {
            // At time 5 with duration 2, a loop samples at 1 and a single play stays at 2.
            float d = anim->duration;
            float t = current_->time;
            if (d > 0)
                t = current_->loop ? std::fmod(t, d) : std::min(t, d);
            else
                t = 0;
            ApplyAnimation(*anim, t, skeleton);
        }
    skeleton.UpdateWorldTransform();
}

}  // namespace engine
