// The one seeded random source. Integers in [min, max), floats in [min, max]. Same seed, same sequence,
// on every platform (our own generator and mapping, not the standard library's distributions).
#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

class Random {
  public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static Vec2 insideUnitCircle();
    static uint32_t NextU32();
};

}  // namespace engine
