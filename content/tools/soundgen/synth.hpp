// A tiny additive synthesiser for the game's generated sounds: band-limited waves, notes with glides,
// vibrato and envelopes, filtered noise, and a 16-bit PCM WAV writer. Deterministic: no clocks, and
// its own noise generator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;
using Samples = std::vector<float>;

int Frames(double seconds);
Samples Silence(double seconds);

// Every wave is built from a few harmonics so nothing buzzes or aliases.
enum class Wave {
    Sine,
    Triangle,  // odd harmonics, 1/n^2: mellow, flute-like
    Soft,      // odd harmonics, 1/n^1.5: a rounded square for horns
    Organ,     // harmonics 1, 2, 3: warm
    Reed,      // harmonics 1 to 6, falling: engines
};
float WaveAt(Wave w, double phase);  // phase in cycles

struct Note {
    double start = 0;     // seconds
    double length = 0.2;  // seconds, release included
    double f0 = 440;      // Hz
    double f1 = 0;        // Hz; above 0 the pitch glides exponentially from f0 to f1
    double glide = 0;     // seconds the glide takes; 0 means the whole length
    Wave wave = Wave::Sine;
    double amp = 0.5;
    double attack = 0.005;  // seconds
    double decay = 0;       // exponential time constant in seconds; 0 holds the level
    double release = 0.02;  // seconds of fade at the end
    double vibratoHz = 0, vibratoSemitones = 0;
    double tremoloHz = 0, tremoloDepth = 0;  // depth 0..1
};
// Mixes n into s; grows s when the note runs past its end, unless wrap, which folds the overflow back
// to the start (for seamless loops).
void Add(Samples& s, const Note& n, bool wrap = false);

struct Noise {
    double start = 0, length = 0.2;
    double amp = 0.2;
    double attack = 0.005, decay = 0, release = 0.02;
    double lowpassHz = 2000;  // two-pole low-pass on white noise
    double highpassHz = 0;    // one-pole high-pass after it; 0 for none
    double lowpassEndHz = 0;  // above 0 the low-pass sweeps exponentially to this
    double tremoloHz = 0, tremoloDepth = 0;
    uint32_t seed = 1;
};
void Add(Samples& s, const Noise& n, bool wrap = false);

void LowPass(Samples& s, double hz);
void FadeEdges(Samples& s, double inSeconds, double outSeconds);
// Scales so the largest magnitude is peak (silence stays silence).
void Normalise(Samples& s, float peak);

// Writes mono 16-bit PCM at kRate; the file appears whole (written beside, then renamed).
bool WriteWav(const std::string& path, const Samples& s);

}  // namespace soundgen
