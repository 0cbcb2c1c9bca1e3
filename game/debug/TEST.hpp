// The developers' test switch: one flag for the whole game, kept across scene loads with its object.
#pragma once

#include "engine/scene/game_object.hpp"

namespace game {

class TEST : public engine::Component {
    ENGINE_COMPONENT(TEST)
  public:
    static inline bool value = false;

    static void LOL(bool /*what*/) { value = !value; }
    static bool isOK() { return value; }

  protected:
    void OnCreate() override { gameObject().SurviveLoads(); }
};

}  // namespace game
