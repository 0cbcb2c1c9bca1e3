// One wave source on a water strip: a column whose height swings with a cosine and spreads to its
// neighbours, growing to its limit and, with a duration, fading out after it. Shared by whoever set it
// up, so a moving boat can switch its source to the stronger moving state.
#pragma once

namespace game {

struct WaveSpot {
    float source = 0;    // column index (its integer part)
    float duration = 0;  // seconds of source time before fading out; 0 or less: endless
    float limmit = 0.1f;
    float dstFactor = 1;
    float powerFactor = 0.01f;  // power gained per frame
    int maxCovering = 5;        // columns reached on each side, its own included
    float waveWScale = 3;
    float waveSpeed = 1;
    float timeScale = 1;
    bool isMoving = false;
    float time = 0;
    float power = 0;
    float moveFactor = 0;

    void ToMoveState() { isMoving = true; }
    void ToUnMoveState() { isMoving = false; }
};

}  // namespace game
