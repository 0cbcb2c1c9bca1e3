// A component that writes each lifecycle call it receives to a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace testing_support {

// Lifecycle callbacks append to this one program-wide vector, so entries from several components
// stand in call order. Entries stay until a caller clears them through the returned reference.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Component {
    ENGINE_COMPONENT(Recorder)
  public:
    std::string tag;
    // When false, drops only "frame", "after" and "fixed"; "first" and the other events are still
    // written.
    bool recordFrames = true;
    explicit Recorder(std::string t = "") : tag(std::move(t)) {}

  protected:
    // The tag is read at call time: tag "a" gives "a:create", an empty tag ":create".
    void Note(const char* what) { Journal().push_back(tag + ":" + what); }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        if (recordFrames) Note("frame");
    }
    void OnAfterFrame() override {
        if (recordFrames) Note("after");
    }
    void OnFixedStep() override {
        if (recordFrames) Note("fixed");
    }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppPause(bool p) override { Note(p ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
};

// One frame at 60 fps.
inline void StepFrames(engine::Engine& e, int n = 1) {
    // Zero or negative n makes no step; n = 3 passes 1/60 s three times, 0.05 s in all.
    for (int i = 0; i < n; ++i) e.Step(1.0 / 60);
}

}  // namespace testing_support
