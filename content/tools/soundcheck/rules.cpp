/*
 * Judges sound clips by their resource path and brings them into line. KindOf turns a path into a
 * kind, and the kind picks both what Fix does to the samples and which limits Check applies.
 * FactsOf reduces a clip to a few measurements, so Check can compare a whole set without holding
 * samples. Fix and Check share TargetOf and the constants of the header, but the limits spelled
 * out in the message texts are separate and have to be changed along with them.
 */
#include "content/tools/soundcheck/rules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "content/tools/soundcheck/loudness.hpp"

namespace soundcheck {

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// snprintf ignores surplus arguments, so one helper serves formats with up to three numbers. Each
// conversion in fmt must take a double, and text past 159 characters is cut.
std::string Format(const char* fmt, double a, double b = 0, double c = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

double Peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

// Rounds off what rises above the ceiling (a smooth knee from 6 dB under it), leaving the rest alone.
void SoftCeiling(std::vector<float>& s) {
    const float ceiling = static_cast<float>(Linear(kPeakCeilingDb));
    const float knee = ceiling * 0.5f;
    for (float& v : s) {
        const float m = std::fabs(v);
        if (m <= knee) continue;
        const float over = (m - knee) / (ceiling - knee);
        // tanh stays below 1, so the result nears the ceiling without passing it, and its slope of
        // 1 at the knee leaves no corner there. A sample exactly at the ceiling has over = 1 and
        // comes out at 0.5 + 0.5 * 0.76 = 0.88 of the ceiling.
        const float shaped = knee + (ceiling - knee) * std::tanh(over);
        v = std::copysign(shaped, v);
    }
}

}  // namespace

Kind KindOf(const std::string& p) {
    // Praise is spoken by the names' voice and levelled as they are.
    if (StartsWith(p, "Sounds/Names/") || StartsWith(p, "Sounds/Praise/")) return Kind::Name;
    // Tested before the plain music folder, whose prefix matches these paths too.
    if (StartsWith(p, "Sounds/Music/In-game")) return Kind::Music;
    if (StartsWith(p, "Sounds/Music/")) return Kind::MenuMusic;
    return Kind::Effect;
}

double TargetOf(Kind kind) {
    switch (kind) {
        case Kind::Effect:
        case Kind::Name:
            return -16;
        case Kind::Music:
            return -20;
        // This kind has no target: Fix and Check both treat it apart and do not use the 0 returned
        // for it.
        case Kind::MenuMusic:
            break;
    }
    return 0;
}

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Effect:
            return "effects and actions";
        case Kind::Name:
            return "names";
        case Kind::Music:
            return "in-game music";
        case Kind::MenuMusic:
            return "menu music";
    }
    return "";
}

std::string VehicleOf(const std::string& p, const std::vector<std::string>& vehicles) {
    for (const std::string& v : vehicles) {
        // The closing slash here and "_name" below keep a vehicle from claiming the clips of
        // another whose name merely begins the same way.
        if (StartsWith(p, "Sounds/" + v + "/")) return v;
        if (StartsWith(p, "Sounds/Names/" + v + "_name")) return v;
    }
    return "";
}

void Fix(std::vector<float>& s, int channels, int rate, Kind kind) {
    const size_t c = static_cast<size_t>(std::max(channels, 1));
    if (s.size() < c) return;
    if (kind == Kind::Effect) {
        const size_t first = FirstAudibleFrame(s, channels, static_cast<float>(Linear(kAudibleDb)));
        const size_t keep = static_cast<size_t>(rate / 1000);
        // At 44100 Hz keep is 44, so a first audible frame of 500 removes 456 frames, or 912
        // samples in stereo. Cutting whole frames keeps the channels in step, and an index at or
        // past the end cuts nothing.
        if (first > keep && first * c < s.size())
            s.erase(s.begin(), s.begin() + static_cast<long>((first - keep) * c));
    }
    // Silence has no level to scale from, and the menu gain below would divide by zero.
    if (Peak(s) <= 0) return;
    if (kind == Kind::MenuMusic) {
        const double gain = Linear(kPeakCeilingDb - 0.1) / Peak(s);
        for (float& v : s) v = static_cast<float>(v * gain);
        return;
    }
    // The ceiling changes the loudness a little: a few rounds bring it onto the target.
    for (int round = 0; round < 4; ++round) {
        const double gain = Linear(TargetOf(kind) - Loudness(s, channels, rate));
        if (std::fabs(Decibels(gain)) < 0.05) break;
        for (float& v : s) v = static_cast<float>(v * gain);
        // Shaping ends the round, so peaks stay under the ceiling even when the loudness has not
        // settled after the fourth.
        if (Peak(s) > Linear(kPeakCeilingDb) * 0.5) SoftCeiling(s);
    }
}

ClipFacts FactsOf(const std::string& path, const std::vector<float>& s, int channels, int rate) {
    ClipFacts f;
    f.path = path;
    f.kind = KindOf(path);
    f.loudness = Loudness(s, channels, rate);
    f.audibleMs =
        1000.0 * static_cast<double>(FirstAudibleFrame(s, channels, static_cast<float>(Linear(kAudibleDb)))) /
        rate;
    f.peakDb = Decibels(Peak(s));
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the 16-bit samples
    for (float v : s) {
        const auto q =
            static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)));
        // Low byte first, whatever the machine's byte order.
        for (int b = 0; b < 2; ++b) h = (h ^ ((q >> (8 * b)) & 0xff)) * 1099511628211ull;
    }
    f.hash = h;
    return f;
}

std::vector<std::string> Check(const std::vector<ClipFacts>& clips,
                               const std::vector<std::string>& vehicles) {
    std::vector<std::string> problems;
    std::map<std::string, double> loudestAction;  // per vehicle
    std::map<uint64_t, const ClipFacts*> byHash;
    // The names wait for a second pass, because a vehicle's loudest action is known only once all
    // clips have been seen.
    for (const ClipFacts& c : clips) {
        const std::string vehicle = VehicleOf(c.path, vehicles);
        if (c.kind == Kind::Effect) {
            if (c.audibleMs > kAudibleWithinMs)
                problems.push_back(c.path +
                                   Format(": silent (under -40 dBFS) for its first %.0f ms; effects and "
                                          "actions must sound within 10 ms: cut the leading silence",
                                          c.audibleMs));
            if (!vehicle.empty())
                loudestAction[vehicle] =
                    std::max(loudestAction.count(vehicle) ? loudestAction[vehicle] : -70.0, c.loudness);
        }
        if (c.kind != Kind::MenuMusic && std::fabs(c.loudness - TargetOf(c.kind)) > kToleranceLu)
            problems.push_back(c.path + Format(": %.1f LUFS; ", c.loudness) + NameOf(c.kind) +
                               Format(" are made to %.0f LUFS (within 1 LU)", TargetOf(c.kind)));
        if (c.kind == Kind::MenuMusic && c.peakDb < kPeakCeilingDb - 1)
            problems.push_back(c.path +
                               Format(": peaks at %.1f dBFS; the menu music plays at a tenth of the volume, "
                                      "so it is made as loud as -1 dBFS peaks allow",
                                      c.peakDb));
        if (!vehicle.empty() && c.kind == Kind::Effect) {
            // The first clip with a given hash stays in the map and later ones are compared with
            // it; repeats within one vehicle pass.
            auto [it, fresh] = byHash.emplace(c.hash, &c);
            if (!fresh && VehicleOf(it->second->path, vehicles) != vehicle)
                problems.push_back(c.path + ": the same sound as " + it->second->path +
                                   "; every vehicle has its own clips");
        }
    }
    for (const ClipFacts& c : clips) {
        if (c.kind != Kind::Name) continue;
        const std::string vehicle = VehicleOf(c.path, vehicles);
        auto it = loudestAction.find(vehicle);
        // With actions at -15.5 LUFS a name at -16.8 is reported here, although it is within 1 LU
        // of its own target. Praise has no vehicle, so it finds no entry and is skipped.
        if (it != loudestAction.end() && c.loudness < it->second - kToleranceLu)
            problems.push_back(c.path + Format(": %.1f LUFS, quieter than the %.1f LUFS of its vehicle's "
                                               "actions; a name is no quieter than the actions beside it",
                                               c.loudness, it->second));
    }
    return problems;
}

}  // namespace soundcheck
