// The frame inside a jigsaw board that pieces fly back into. It recoils with a damped jolt when pieces
// leave it and springs back to rest; during its first seconds it ignores jolts.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class BuildedPuzzleHolder : public engine::Component {
    ENGINE_COMPONENT(BuildedPuzzleHolder)
  public:
    float jerkPower = 3;
    float angularJerkPower = 25;  // degrees per frame
    float areaDensity = 0.9f;     // per-frame damping
    float beginFreezeDelay = 3;
    bool isFreeze = true;
    engine::Vec3 jerk;  // units per second
    float angularV = 0;
    float weight = 1;

    BuildedPuzzleHolder();
    // Pushes the holder away from hookedPos; every jolt of a vehicle is weaker than the one before.
    void JerkUp(engine::Vec3 hookedPos, int sceneID, float power);
    void UnFreeze() { isFreeze = false; }
    // The strength factor of a jolt with the given weight among n puzzle entries (n 0 counts as 1).
    static float JoltFactor(int n, float weight);

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
};

}  // namespace game
