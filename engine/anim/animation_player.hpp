// The clip player: a component holding named clips in order, playing one at a time on its own object
// and the objects below it. Play poses the first frame at once; every frame after, the clip time
// moves on by the frame time × speed and the pose is applied. A Once clip ends on its last pose and
// stops; Loop and PingPong clips play until stopped or replaced.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class AnimationPlayer : public Component {
    ENGINE_COMPONENT(AnimationPlayer)
  public:
    std::vector<ClipPtr> clips;      // settings, in this order
    std::string defaultClip;         // Play() plays it; "" = the first clip
    bool playAutomatically = false;  // plays the default clip at every activation
    float speed = 1;
    bool useUnscaledTime = false;

    // Adds a clip, or replaces the clip of the same name in place.
    void AddClip(ClipPtr clip);
    AnimationClip* GetClip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return GetClip(name) != nullptr; }
    // Names of every clip, in order.
    std::vector<std::string> clipNames() const;
    int clipCount() const { return static_cast<int>(clips.size()); }
    // Seconds; 0 (and a warning) for an unknown name.
    float GetClipLength(std::string_view name) const;

    // Starts the clip from its beginning (also when it is already playing). An unknown name logs a
    // warning and returns false, leaving what plays as it was.
    bool Play(std::string_view name);
    bool Play();
    // Stops where it is: the pose stays.
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
    // The clip last played ("" before any).
    const std::string& currentClip() const { return current_; }

    // Playing time of the current clip in seconds (it keeps growing for looping clips).
    float time() const { return time_; }
    void SetTime(float t);
    // Time over duration: 0 at the start, 1 at the end of a pass (beyond 1 after loops).
    float normalizedTime() const;
    void SetNormalizedTime(float n);

    // Poses the named clip at clip time t without changing what plays. False for an unknown name.
    bool SampleAt(std::string_view name, float t);
    // Applies the current clip at the current time.
    void Sample();

    // Moves playback on by dt seconds (what OnFrame does with the frame time).
    void Advance(float dt);

  protected:
    void OnActivate() override;
    void OnFrame() override;

  private:
    void FireEvents(const AnimationClip& clip, float from, float to);

    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
