// Loudness of a clip, as BS.1770 measures it: K-weighting (a high shelf of +4 dB above ~1.7 kHz and a
// high-pass at ~38 Hz, made for any sample rate from their analogue prototypes), mean square over 400 ms
// blocks that overlap by 75 %, an absolute gate at -70 LUFS and a relative gate 10 LU under the mean of
// what passed it. A clip shorter than one block is measured as one block of its own length, so short
// effects get a figure too. Channels are summed with weight 1 (mono and stereo only).
#pragma once

#include <cstddef>
#include <vector>

namespace soundcheck {

// Integrated loudness in LUFS of interleaved samples in [-1, 1]; -70 (the gate) for silence.
double Loudness(const std::vector<float>& samples, int channels, int rate);

// The first frame whose magnitude, in any channel, reaches threshold (linear); the frame count when none
// does.
size_t FirstAudibleFrame(const std::vector<float>& samples, int channels, float threshold);

// dBFS in a linear magnitude and back.
double Decibels(double linear);
double Linear(double decibels);

}  // namespace soundcheck
