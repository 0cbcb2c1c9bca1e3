// The rules every sound of the data folder keeps, and the fix the build applies before encoding:
// - effects and actions (everything but names and music) are audible, above -40 dBFS, within their first
//   10 ms (leading silence is cut);
// - loudness per kind: names -16 LUFS, effects and actions -16 LUFS, the in-game music -20 LUFS, each
//   within 1 LU; the menu music plays at a tenth of the volume (the game's track rule), so it is made as
//   loud as its peak allows instead;
// - a vehicle's spoken names are no quieter than its action clips (1 LU of leeway);
// - no two vehicles have the same clip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundcheck {

enum class Kind { Effect, Name, Music, MenuMusic };

inline constexpr double kAudibleDb = -40, kAudibleWithinMs = 10;
inline constexpr double kToleranceLu = 1;
inline constexpr double kPeakCeilingDb = -1;

// The kind of a clip by its resource path ("Sounds/Names/Taxi_name_English" is a name).
Kind KindOf(const std::string& resourcePath);
// The loudness a kind is made to, LUFS; the menu music has none (as loud as its peak allows).
double TargetOf(Kind kind);
const char* NameOf(Kind kind);
// The vehicle a clip belongs to: the folder after "Sounds/" ("Sounds/Taxi/Action_Jump/x" → "Taxi"), or
// the name before "_name" of a spoken name; "" for others.
std::string VehicleOf(const std::string& resourcePath, const std::vector<std::string>& vehicles);

// Mono or interleaved stereo samples in [-1, 1] at `rate`, made to keep the rules of their kind: leading
// silence cut (effects only, keeping 1 ms before the first audible sample), then the loudness of the kind,
// with peaks above the ceiling rounded off.
void Fix(std::vector<float>& samples, int channels, int rate, Kind kind);

// What the check needs of one clip.
struct ClipFacts {
    std::string path;  // resource path
    Kind kind = Kind::Effect;
    double loudness = -70;  // LUFS
    double audibleMs = 0;   // first sample at or above -40 dBFS
    double peakDb = -120;
    uint64_t hash = 0;  // of the decoded samples
};
ClipFacts FactsOf(const std::string& path, const std::vector<float>& samples, int channels, int rate);

// Every broken rule, one line each naming the clip and what to do; empty when all hold.
std::vector<std::string> Check(const std::vector<ClipFacts>& clips, const std::vector<std::string>& vehicles);

}  // namespace soundcheck
