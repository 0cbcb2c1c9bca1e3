// Components: the behaviour attached to a scene object, with the lifecycle the engine calls.
//
// Lifecycle (see docs/engine/scene.md): OnCreate once, when the object is first active; OnActivate and
// OnDeactivate every time the component becomes active/inactive; OnFirstFrame once before its first
// OnFrame; OnFrame every frame; OnAfterFrame after all OnFrame calls; OnFixedStep every fixed step;
// OnDestroyed when destroyed (only if OnCreate ran); OnAppPause/OnAppFocus/OnAppQuit.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class GameObject;
class Transform;

// Declares a component's type name (used by dumps and by services that name their type).
#define ENGINE_COMPONENT(TypeNameId)                      \
  public:                                                 \
    static constexpr const char* kTypeName = #TypeNameId; \
    const char* TypeName() const override {               \
        return kTypeName;                                 \
    }

using RoutineId = int;

class Component : public Object {
  public:
    ~Component() override;
    virtual const char* TypeName() const = 0;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return active_; }

    // Named methods: reached by messages (GameObject::SendMessage) and timed invocations.
    void RegisterMethod(std::string name, std::function<void()> fn);
    bool HasMethod(std::string_view name) const;
    bool CallMethod(std::string_view name);

    // Timed invocations of a named method, on scaled game time; cancelled when deactivated.
    void Invoke(std::string_view method, double delay);
    void InvokeEvery(std::string_view method, double delay, double rate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const { return !invocations_.empty(); }

    // Frame-stepped routines: run at once up to their first wait, then stepped once a frame.
    // Refused (with a warning, returning -1) on an inactive component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Extra fields for the object tree dump (a rectangle, a text).
    virtual void DescribeForDump(Json& /*object*/) const {}
    // Drawers report the world box of what they draw; others report nothing.
    virtual bool GetDrawnBounds(Bounds& /*out*/) const { return false; }

  protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

  private:
    friend class World;
    friend class GameObject;

    struct Method {
        std::string name;
        std::function<void()> fn;
    };
    struct Invocation {
        std::string method;
        double due;
        double rate;  // <= 0: once
    };
    struct RunningRoutine {
        RoutineId id;
        Routine routine;
    };

    bool canRunTimed() const;
    void RunDueInvocations(double now);
    void StepRoutines(long frame);
    void StopEverythingTimed();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;    // OnCreate ran
    bool active_ = false;     // OnActivate ran and OnDeactivate not yet
    bool started_ = false;    // OnFirstFrame ran
    bool destroyed_ = false;  // OnDestroyed ran or is running
    std::vector<Method> methods_;
    std::vector<Invocation> invocations_;
    std::vector<RunningRoutine> routines_;
    RoutineId nextRoutineId_ = 1;
};

}  // namespace engine
