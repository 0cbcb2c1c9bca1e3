// One animation track over a skeleton. SetAnimation replaces what plays; AddAnimation queues one to
// follow. Listeners hear, for every played animation: Start when it becomes current, Complete each
// time it reaches its end (every pass when looping), End when it is replaced or cleared. Events are
// sent after the track's state is settled, so a listener may set or queue animations.
//
// Queue timing: a queued entry with delay > 0 starts once the entry before it has played for delay
// seconds; with delay <= 0 it starts when the entry before it completes its current pass, plus delay
// (so -0.1 starts a tenth of a second early). Only track 0 exists.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/skeleton.hpp"

namespace engine {

struct TrackEntry {
    int track = 0;
    std::string animation;
    bool loop = false;
    float delay = 0;
    float duration = 0;
    float time = 0;       // seconds played
    int completions = 0;  // passes completed so far
    float startAt = 0;    // queued: the time of the entry before it at which this one starts
};

enum class TrackEventType { Start, Complete, End };

// Poses the skeleton with an animation at time t (bones relative to the setup pose: rotation and
// translation add, scale multiplies; slot colours and attachments are set).
void ApplyAnimation(const RigAnimation& anim, float t, Skeleton& skeleton);

class AnimationState {
  public:
    using Listener = std::function<void(TrackEventType, const TrackEntry&)>;

    AnimationState() { Reserve(); }
    explicit AnimationState(std::shared_ptr<const RigData> data) : data_(std::move(data)) { Reserve(); }
    // New data empties the track (no events); listeners stay.
    void SetData(std::shared_ptr<const RigData> data);

    float timeScale = 1;
    // Off: failures are only told through the return value and lastError(), for callers that log
    // them in their own words.
    bool logErrors = true;

    // False, with an error logged and lastError() set, for an unknown name or a track other than 0;
    // what plays is then left as it was.
    bool SetAnimation(int track, std::string_view name, bool loop);
    bool AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Ends the current entry and drops the queue; the pose stays.
    void ClearTrack(int track);
    const std::string& lastError() const { return lastError_; }

    const TrackEntry* GetCurrent(int track) const;
    int queuedCount() const { return static_cast<int>(queue_.size()); }

    int AddListener(Listener fn);
    void RemoveListener(int id);
    // Complete events only (what characters use most).
    int OnComplete(std::function<void(const TrackEntry&)> fn);

    // Moves time on, starting queued entries when they are due, and sends events.
    void Update(float dt);
    // Poses the skeleton (setup pose, then the current animation) and updates world transforms.
    void Apply(Skeleton& skeleton) const;

  private:
    const RigAnimation* Find(int track, std::string_view name, const char* what);
    void Emit(TrackEventType type, const TrackEntry& e);
    void Flush();
    void Schedule(TrackEntry& next) const;
    // Room for the events of a switch made from a listener (complete, end, start), names included, so
    // that the first such switch does not grow the lists.
    void Reserve() {
        pending_.resize(4);
        for (auto& p : pending_) p.second.animation.reserve(kNameRoom);
        sending_.second.animation.reserve(kNameRoom);
        calling_.reserve(4);
    }
    static constexpr size_t kNameRoom = 32;

    std::shared_ptr<const RigData> data_;
    std::optional<TrackEntry> current_;
    std::deque<TrackEntry> queue_;
    // Events not yet sent: the first pendingCount_; the entries after them are kept (names and all) for
    // the next events, so that a steady animation sends its events without allocating.
    std::vector<std::pair<TrackEventType, TrackEntry>> pending_;
    size_t pendingCount_ = 0;
    // Shared, so that a flush holds on to the listeners it calls (one may remove itself, or others)
    // without copying them.
    std::vector<std::pair<int, std::shared_ptr<const Listener>>> listeners_;
    std::vector<std::shared_ptr<const Listener>> calling_;  // the listeners of the event being sent
    std::pair<TrackEventType, TrackEntry> sending_;         // the event being sent
    int nextListener_ = 1;
    bool flushing_ = false;
    float idleTime_ = 0;  // seconds with nothing current (a queued entry may be waiting)
    std::string lastError_;
};

}  // namespace engine
