// The run-wide flag behind alternating backgrounds (ChangeBack), one per engine run.
#pragma once

#include "engine/scene/game_object.hpp"
#include "game/core/Singleton.hpp"

namespace game {

class ControlBack : public Singleton<ControlBack> {
    ENGINE_COMPONENT(ControlBack)
  public:
    static inline bool _counter = false;

    void AfterInitInstance() override {}
    static void ChangeCounter() { Counter() = !Counter(); }
    static bool GetCounter() { return Counter(); }

  private:
    // The flag of this engine run: a relaunch in the same process starts from the clear sky again.
    static bool& Counter() {
        if (counterRun_ != engine::Application::runCount()) {
            counterRun_ = engine::Application::runCount();
            _counter = false;
        }
        return _counter;
    }
    static inline unsigned long counterRun_ = 0;
};

}  // namespace game
