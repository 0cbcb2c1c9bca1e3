// The run-wide flag behind alternating backgrounds (ChangeBack).
#pragma once

#include "engine/scene/game_object.hpp"
#include "game/core/Singleton.hpp"

namespace game {

class ControlBack : public Singleton<ControlBack> {
    ENGINE_COMPONENT(ControlBack)
  public:
    static inline bool _counter = false;

    void AfterInitInstance() override {}
    static void ChangeCounter() { _counter = !_counter; }
    static bool GetCounter() { return _counter; }
};

}  // namespace game
