/*
 * Turns note and noise descriptions into samples, and finished samples into WAV files. Both Add
 * overloads work the same way: times become frame counts, then each frame gets its wave or
 * filtered noise, is scaled by the envelope and tremolo, and is summed into the buffer through At.
 * Layers mix by plain addition and can pass 1, so a clip needs Normalise before WriteWav, which
 * clips whatever is beyond full scale. The wave tables are the one thing kept between calls.
 */
#include "content/tools/soundgen/synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace soundgen {

namespace {
constexpr double kTau = 6.283185307179586;

// The attack is a quarter sine, squared, so it leaves zero and reaches full level smoothly;
// halfway through it the level is 0.5. Decay counts from the end of the attack, and the linear
// release multiplies whatever level is left.
double Envelope(double t, double length, double attack, double decay, double release) {
    if (t < 0 || t >= length) return 0;
    double e = 1;
    if (attack > 0 && t < attack) {
        double x = std::sin(0.25 * kTau * t / attack);
        e = x * x;
    }
    if (decay > 0 && t > attack) e *= std::exp(-(t - attack) / decay);
    double left = length - t;
    if (release > 0 && left < release) e *= left / release;
    return e;
}

// With wrap, the second modulo brings negative indexes into range (-1 in 10 samples gives 9), so s
// must not be empty. Without it the buffer grows to hold i, which must not be negative; the
// reference lasts only until the next growth.
float& At(Samples& s, int64_t i, bool wrap) {
    if (wrap) return s[static_cast<size_t>(((i % static_cast<int64_t>(s.size())) + s.size()) % s.size())];
    if (static_cast<size_t>(i) >= s.size()) s.resize(static_cast<size_t>(i) + 1, 0.0f);
    return s[static_cast<size_t>(i)];
}

// Numerical Recipes' LCG: the same noise on every machine.
struct Lcg {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits give 0 to just under 2, shifted down to -1 to just under 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1 << 23) - 1.0f;
    }
};
}  // namespace

int Frames(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

Samples Silence(double seconds) {
    return Samples(static_cast<size_t>(std::max(0, Frames(seconds))), 0.0f);
}

namespace {
float Harmonics(Wave w, double x) {
    switch (w) {
        case Wave::Sine:
            return static_cast<float>(std::sin(x));
        case Wave::Triangle:
            return static_cast<float>(
                0.81 * (std::sin(x) - std::sin(3 * x) / 9 + std::sin(5 * x) / 25 - std::sin(7 * x) / 49));
        case Wave::Soft:
            return static_cast<float>(0.75 * (std::sin(x) + std::sin(3 * x) / 5.2 + std::sin(5 * x) / 11.2 +
                                              std::sin(7 * x) / 18.5));
        case Wave::Organ:
            return static_cast<float>(0.68 * (std::sin(x) + 0.4 * std::sin(2 * x) + 0.15 * std::sin(3 * x)));
        case Wave::Reed: {
            double v = 0, g = 1;
            // Harmonic n weighs 0.62^(n-1) / n: 1, 0.31, 0.128 and so on.
            for (int n = 1; n <= 6; ++n, g *= 0.62) v += g * std::sin(n * x) / n;
            return static_cast<float>(0.8 * v);
        }
    }
    return 0;
}

// One cycle of each wave, sampled finely; read with linear interpolation (error far below 16 bits).
constexpr int kTable = 4096;
// The extra last entry lets WaveAt read row[i + 1] when i is 4095. Rows follow the order of Wave,
// so another wave needs both counts of 5 raised.
struct Tables {
    float t[5][kTable + 1];
    Tables() {
        for (int w = 0; w < 5; ++w)
            for (int i = 0; i <= kTable; ++i) t[w][i] = Harmonics(static_cast<Wave>(w), kTau * i / kTable);
    }
};
}  // namespace

float WaveAt(Wave w, double phase) {
    static const Tables tables;
    double p = (phase - std::floor(phase)) * kTable;
    int i = static_cast<int>(p);
    float frac = static_cast<float>(p - i);
    const float* row = tables.t[static_cast<int>(w)];
    return row[i] + frac * (row[i + 1] - row[i]);
}

void Add(Samples& s, const Note& n, bool wrap) {
    if (n.length <= 0 || n.f0 <= 0 || (wrap && s.empty())) return;
    const int64_t first = Frames(n.start), count = Frames(n.length);
    const double glide = n.glide > 0 ? n.glide : n.length;
    const double ratio = n.f1 > 0 ? n.f1 / n.f0 : 1.0;
    // Phase is summed frame by frame rather than computed as f * t, so glides and vibrato bend the
    // pitch without a jump in the wave.
    double phase = 0;
    for (int64_t k = 0; k < count; ++k) {
        double t = static_cast<double>(k) / kRate;
        double f = n.f0;
        // Equal times cover equal musical intervals: 500 to 1150 Hz over 0.04 s passes 758 Hz at
        // 0.02 s, then holds 1150.
        if (ratio != 1.0) f *= std::pow(ratio, std::min(t / glide, 1.0));
        if (n.vibratoSemitones > 0)
            f *= std::pow(2.0, n.vibratoSemitones / 12 * std::sin(kTau * n.vibratoHz * t));
        double a = n.amp * Envelope(t, n.length, n.attack, n.decay, n.release);
        if (n.tremoloDepth > 0) a *= 1 - n.tremoloDepth * (0.5 - 0.5 * std::cos(kTau * n.tremoloHz * t));
        At(s, first + k, wrap) += static_cast<float>(a * WaveAt(n.wave, phase));
        phase += f / kRate;
        phase -= std::floor(phase);
    }
}

void Add(Samples& s, const Noise& n, bool wrap) {
    if (n.length <= 0 || (wrap && s.empty())) return;
    const int64_t first = Frames(n.start), count = Frames(n.length);
    Lcg rng{n.seed};
    double lp = 0, lp2 = 0, hpState = 0;
    double alpha = 1 - std::exp(-kTau * n.lowpassHz / kRate);
    const double beta = 1 - std::exp(-kTau * n.highpassHz / kRate);
    for (int64_t k = 0; k < count; ++k) {
        double t = static_cast<double>(k) / kRate;
        // The sweep divides by lowpassHz, which must be above 0. From 600 to 1800 Hz it stands
        // near 1039 Hz halfway.
        if (n.lowpassEndHz > 0)
            alpha = 1 - std::exp(-kTau * n.lowpassHz * std::pow(n.lowpassEndHz / n.lowpassHz, t / n.length) /
                                 kRate);
        lp += alpha * (rng.Next() - lp);
        lp2 += alpha * (lp - lp2);  // two poles: a gentle hiss, never a sharp one
        double v = lp2;
        if (n.highpassHz > 0) {
            // hpState follows the slow part of the signal; subtracting it leaves what lies above
            // highpassHz.
            hpState += beta * (v - hpState);
            v -= hpState;
        }
        double a = n.amp * Envelope(t, n.length, n.attack, n.decay, n.release);
        if (n.tremoloDepth > 0) a *= 1 - n.tremoloDepth * (0.5 - 0.5 * std::cos(kTau * n.tremoloHz * t));
        At(s, first + k, wrap) += static_cast<float>(a * v);
    }
}

void LowPass(Samples& s, double hz) {
    double alpha = 1 - std::exp(-kTau * hz / kRate), y = 0;
    for (float& v : s) v = static_cast<float>(y += alpha * (v - y));
}

void FadeEdges(Samples& s, double inSeconds, double outSeconds) {
    const size_t in = std::min(s.size(), static_cast<size_t>(Frames(inSeconds)));
    const size_t out = std::min(s.size(), static_cast<size_t>(Frames(outSeconds)));
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

void Normalise(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // Silent and empty buffers leave here, before the division by m.
    if (m <= 0) return;
    for (float& v : s) v *= peak / m;
}

bool WriteWav(const std::string& path, const Samples& s) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error is not checked here: if the folder is missing, opening the stream below fails and
    // returns false.
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string tmp = path + ".part";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        std::vector<char> bytes;
        bytes.reserve(44 + s.size() * 2);
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        auto u16 = [&](uint16_t v) {
            bytes.push_back(static_cast<char>(v & 0xff));
            bytes.push_back(static_cast<char>(v >> 8));
        };
        auto tag = [&](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
        const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
        tag("RIFF");
        u32(36 + dataBytes);
        tag("WAVE");
        tag("fmt ");
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(kRate);
        u32(kRate * 2);
        u16(2);
        u16(16);
        tag("data");
        u32(dataBytes);
        for (float v : s) {
            long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
            u16(static_cast<uint16_t>(static_cast<int16_t>(q)));
        }
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f.flush()) return false;
    }
    // The block above has closed the stream by now, so the complete file is what takes the final
    // name.
    fs::rename(tmp, path, ec);
    return !ec;
}

}  // namespace soundgen
