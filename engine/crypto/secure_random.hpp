// Unpredictable bytes from the operating system (fresh IVs). Not the game's seeded random source:
// nothing the game decides may depend on these.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

class SecureRandom {
  public:
    // Fills `out`; false (and `out` zeroed) when the system source fails.
    static bool Fill(std::span<uint8_t> out);

    // Replaces the system source (tests make it fail); nullptr restores it.
    using Source = bool (*)(std::span<uint8_t> out);
    static void SetSource(Source source);
};

}  // namespace engine
