/*
 * Measures clips by turning samples into filtered power, power into block means, and block means
 * into one gated figure. Loudness runs each channel through the two filters in a row, adds the
 * squares per frame and averages them over overlapping blocks. Averages are taken on power, and
 * decibels serve for the gates and the result. The remaining functions are independent helpers,
 * and nothing is kept between calls.
 */
#include "content/tools/soundcheck/loudness.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundcheck {

namespace {

// A second-order filter whose z1 and z2 carry the past from sample to sample, so one instance must
// see one channel, in order. The default coefficients pass the input through unchanged.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        // z1 has to be updated first, as it needs the z2 of the previous sample.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting at `rate` (bilinear transform of the prototypes; at 48 kHz they give
// the recommendation's coefficients to about four digits).
Biquad Shelf(int rate) {
    const double gainDb = 3.999843853973347, q = 0.7071752369554196, fc = 1681.974450955533;
    const double a = std::pow(10.0, gainDb / 40), w = 2 * std::numbers::pi * fc / rate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w), s = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + s;
    Biquad f;
    // Dividing by a0 scales the leading feedback coefficient to 1, which is why Biquad has no
    // field for it.
    f.b0 = a * ((a + 1) + (a - 1) * c + s) / a0;
    f.b1 = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    f.b2 = a * ((a + 1) + (a - 1) * c - s) / a0;
    f.a1 = 2 * ((a - 1) - (a + 1) * c) / a0;
    f.a2 = ((a + 1) - (a - 1) * c - s) / a0;
    return f;
}

Biquad HighPass(int rate) {
    const double q = 0.5003270373238773, fc = 38.13547087602444;
    const double w = 2 * std::numbers::pi * fc / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 + c) / 2 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = (1 + c) / 2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

double BlockLoudness(double meanSquare) {
    // The floor keeps digital silence from reaching log10(0); it gives about -300.7, far below
    // both gates.
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-30));
}

}  // namespace

double Loudness(const std::vector<float>& samples, int channels, int rate) {
    if (channels < 1 || rate <= 0 || samples.size() < static_cast<size_t>(channels)) return -70;
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    // Squared K-weighted samples, channels summed.
    std::vector<double> power(frames, 0.0);
    for (int ch = 0; ch < channels; ++ch) {
        // Fresh filters for each channel, so that one channel's history does not leak into the
        // next.
        Biquad shelf = Shelf(rate), pass = HighPass(rate);
        for (size_t i = 0; i < frames; ++i) {
            const double y = pass.Step(shelf.Step(samples[i * static_cast<size_t>(channels) + ch]));
            power[i] += y * y;
        }
    }
    const size_t block = std::min(frames, static_cast<size_t>(0.4 * rate));
    // At 48 kHz a block is 19200 frames and the hop 4800. The minimum of 1 matters for blocks
    // under 4 frames, where a hop of 0 would never end the loop.
    const size_t hop = std::max<size_t>(block / 4, 1);
    std::vector<double> prefix(frames + 1, 0.0);
    // With running sums, each block's total is a single subtraction, however much the blocks
    // overlap.
    for (size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= frames; at += hop)
        blocks.push_back((prefix[at + block] - prefix[at]) / static_cast<double>(block));
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double b : blocks)
            if (BlockLoudness(b) > gate) sum += b, ++n;
        return n ? sum / static_cast<double>(n) : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return -70;
    const double relative = gatedMean(BlockLoudness(absolute) - 10);
    return relative > 0 ? BlockLoudness(relative) : -70;
}

size_t FirstAudibleFrame(const std::vector<float>& samples, int channels, float threshold) {
    const size_t c = static_cast<size_t>(std::max(channels, 1));
    // Samples are interleaved, so dividing the index by the channel count gives the frame: index 5
    // in stereo is frame 2.
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i]) >= threshold) return i / c;
    return samples.size() / c;
}

double Decibels(double linear) {
    return 20 * std::log10(std::max(linear, 1e-12));
}

double Linear(double decibels) {
    return std::pow(10.0, decibels / 20);
}

}  // namespace soundcheck
