/*
 * Keeps one generator state for the whole process. Floats, integers and points are all mapped from
 * NextU32, so each draw moves the sequence on for later callers.
 */
#include "engine/core/random.hpp"

#include <cmath>

namespace engine {

namespace {
uint64_t g_state[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t s = seed;
    g_state[0] = SplitMix(s);
    g_state[1] = SplitMix(s);
}

uint32_t Random::NextU32() {
    // xorshift128+
    uint64_t s1 = g_state[0];
    const uint64_t s0 = g_state[1];
    g_state[0] = s0;
    s1 ^= s1 << 23;
    g_state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((g_state[1] + s0) >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The 64-bit difference cannot overflow, even from INT_MIN to INT_MAX. For Range(-2, 3) the
    // span is 5, and a draw of 13 leaves 3, giving 1.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU32() % span));
}

float Random::value() {
    return static_cast<float>(NextU32() / 4294967295.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vec2 Random::insideUnitCircle() {
    float a = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly by area: a value of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    float r = std::sqrt(value());
    return {std::cos(a) * r, std::sin(a) * r};
}

}  // namespace engine
