// The water strip behind a front strip: the same columns, its top edge copying the front one's with a
// fixed vertical shift. Usually a child of the front strip, so it moves with it.
#pragma once

#include "game/scenery/Water2D.hpp"

namespace game {

class Water2DBack : public Water2D {
    ENGINE_COMPONENT(Water2DBack)
  public:
    engine::Ref<Water2D> frontWater;
    float shiftAgainstFrontWater = 0;

  protected:
    void OnCreate() override;
    void OnFirstFrame() override { GenerateMesh(); }
    void OnAfterFrame() override;
};

}  // namespace game
