// Trigger-driven animation controllers. An AnimatorController (shared data) lists states, each with
// a clip, and transitions between them; the Animator component plays one state at a time on its
// object. A transition fires when its trigger is set (the trigger is then used up) or, with no
// trigger, when its source state is done (a Once clip has reached its end). Transitions are checked
// every frame after the state time moves on, those from the current state first (in order), then
// those from any state; transitions are instant (no blending).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {

struct AnimatorState {
    std::string name;
    ClipPtr clip;  // may be empty: a state that poses nothing (done at once unless it loops)
    float speed = 1;
    // Loop overrides the clip's own wrap mode for this state when set.
    bool loop = false;
};

struct AnimatorTransition {
    std::string from;  // a state name, or "" for any state
    std::string to;
    std::string trigger;  // "" = when the source state is done
    bool toSelf = false;  // an any-state transition may restart the current state only when set
};

class AnimatorController {
  public:
    std::vector<AnimatorState> states;  // the first one is the entry state unless entryState is set
    std::vector<AnimatorTransition> transitions;
    std::string entryState;

    AnimatorController& AddState(std::string name, ClipPtr clip, bool loop = false, float speed = 1);
    AnimatorController& AddTransition(std::string from, std::string to, std::string trigger);
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* entry() const;
};

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
  public:
    std::shared_ptr<AnimatorController> controller;  // setting
    float speed = 1;

    // Triggers stay set until a transition uses them or they are reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    // "" before the first state is entered (the entry state is entered at creation).
    const std::string& currentStateName() const { return state_; }
    bool IsInState(std::string_view name) const { return state_ == name; }
    // Seconds in the current state, and that over its clip's duration.
    float stateTime() const { return time_; }
    float normalizedTime() const;
    // A non-looping state whose clip has reached its end.
    bool isDone() const;

    // Enters a state at once, from its start. An unknown name logs a warning and returns false.
    bool Play(std::string_view stateName);
    // Moves the state time on by dt and takes transitions (what OnFrame does with the frame time).
    void Advance(float dt);

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    const AnimatorState* current() const;
    void Enter(const AnimatorState& s);
    void ApplyPose();
    bool TakeTransition();

    std::string state_;
    float time_ = 0;
    std::vector<std::string> triggers_;
};

}  // namespace engine
