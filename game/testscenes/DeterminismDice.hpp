// The golden run's dice: logs a roll of the seeded random source every quarter second (with where the
// falling body is), every finger that goes down (and beeps), and the frame a second has passed at, so the
// event log shows whether timing, input, physics and random draws repeat.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/routine.hpp"

namespace game {

class DeterminismDice : public engine::Component {
    ENGINE_COMPONENT(DeterminismDice)
  public:
    engine::Ref<engine::GameObject> body;

    DeterminismDice();

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Roll();
    engine::Routine Later();
};

}  // namespace game
