// Interface sounds: short, soft and rounded, so repeated taps never grate.
#include <algorithm>

#include "content/tools/soundgen/soundgen.hpp"

namespace soundgen {

// The partials lie an octave apart, and the upper one decays in less than half the time, so the
// click darkens as it fades. As in the other clips here, the amplitudes set the balance between
// layers rather than the final loudness, since Output::Put passes the clip through
// soundcheck::Fix.
Samples Click() {  // a wooden click: two damped partials
    Samples s = Silence(0.08);
    Add(s, Note{.length = 0.08, .f0 = 1760, .amp = 0.6, .attack = 0.001, .decay = 0.008, .release = 0.01});
    Add(s, Note{.length = 0.08, .f0 = 880, .amp = 0.5, .attack = 0.001, .decay = 0.018, .release = 0.01});
    return s;
}

Samples Tap() {  // a little "tock" that drops in pitch
    Samples s = Silence(0.14);
    Add(s, Note{.length = 0.14,
                .f0 = 980,
                .f1 = 520,
                .glide = 0.05,
                .amp = 0.6,
                .attack = 0.002,
                .decay = 0.03,
                .release = 0.03});
    // Both ends of this sweep are twice those of the note above and the glide time is the same, so
    // it stays an octave higher all the way down. At a fifth of the amplitude and under half the
    // length it only colours the start.
    Add(s, Note{.length = 0.06,
                .f0 = 1960,
                .f1 = 1040,
                .glide = 0.05,
                .amp = 0.12,
                .attack = 0.001,
                .decay = 0.012});
    return s;
}

Samples Pop(int i) {
    // A quick upward sweep, each a different pitch so consecutive pops differ.
    static constexpr double popBase[5] = {380, 450, 530, 620, 730};
    // Keeps the index inside popBase for any argument; the clip table passes 0 to 4.
    i = std::clamp(i, 0, 4);
    Samples s = Silence(0.16);
    // The end is a fixed ratio of the start, so each pop rises by the same musical interval: 380
    // to 874 Hz for the first, 730 to 1679 Hz for the last.
    Add(s, Note{.length = 0.16,
                .f0 = popBase[i],
                .f1 = popBase[i] * 2.3,
                .glide = 0.045,
                .amp = 0.7,
                .attack = 0.002,
                .decay = 0.035,
                .release = 0.04});
    // A very short burst of noise gives the pop its edge. The seed runs from 11 to 15 with the
    // index, so each pop has its own noise, yet the same one on every run.
    Add(s, Noise{.length = 0.02,
                 .amp = 0.15,
                 .attack = 0.001,
                 .release = 0.015,
                 .lowpassHz = 3000,
                 .highpassHz = 600,
                 .seed = 11u + static_cast<uint32_t>(i)});
    return s;
}

Samples BannerBells() {  // a rising major arpeggio of soft bells
    // The last bell starts at 0.14 s and lasts 0.5 s, ending at 0.64 s, inside the buffer. More or
    // longer bells need a longer one.
    Samples s = Silence(0.7);
    const double notes[3] = {1046.5, 1318.5, 1568.0};
    for (int i = 0; i < 3; ++i) {
        Add(s, Note{.start = 0.07 * i,
                    .length = 0.5,
                    .f0 = notes[i],
                    .amp = 0.4,
                    .attack = 0.003,
                    .decay = 0.16,
                    .release = 0.1});
        // 2.76 is not a whole multiple, so this partial falls outside the harmonic series, which
        // is what makes the tone ring like struck metal. It is faint and decays four times as fast
        // as the bell itself.
        Add(s, Note{.start = 0.07 * i,
                    .length = 0.2,
                    .f0 = notes[i] * 2.76,
                    .amp = 0.06,
                    .attack = 0.002,
                    .decay = 0.04});
    }
    return s;
}

Samples BannerSwish() {  // a soft swish up that lands on a chime
    Samples s = Silence(0.75);
    // The low-pass opens from 500 to 4000 Hz, which is heard as the upward movement. With so slow
    // an attack, the start may lie under the audible threshold, and Fix then cuts that part.
    Add(s, Noise{.length = 0.35,
                 .amp = 0.5,
                 .attack = 0.2,
                 .release = 0.12,
                 .lowpassHz = 500,
                 .highpassHz = 200,
                 .lowpassEndHz = 4000,
                 .seed = 7});
    // The chime enters 0.05 s before the noise ends, so no gap opens between them, and it finishes
    // exactly with the buffer at 0.75 s.
    Add(s, Note{.start = 0.3,
                .length = 0.45,
                .f0 = 1174.7,
                .amp = 0.4,
                .attack = 0.003,
                .decay = 0.15,
                .release = 0.1});
    // A fifth above the first chime note (1760 / 1174.7 is about 1.5) and at half its amplitude.
    Add(s, Note{.start = 0.3,
                .length = 0.45,
                .f0 = 1760.0,
                .amp = 0.2,
                .attack = 0.003,
                .decay = 0.12,
                .release = 0.1});
    return s;
}

}  // namespace soundgen

namespace soundgen {

Samples Rustle(int n) {  // leaves brushed aside: a few soft bursts of filtered noise
    Samples s = Silence(0.55);
    // Bursts start 0.1 s apart but last 0.18 s, so they overlap into one movement while growing
    // quieter, from 0.35 to 0.20. For n = 1 the last ends at 0.34 + 0.18 = 0.52 s, within the
    // buffer. The seed steps by 10 for each n, so the four bursts of one variant share no noise
    // with the other's.
    for (int i = 0; i < 4; ++i)
        Add(s, Noise{.start = 0.02 + 0.1 * i + 0.02 * n,
                     .length = 0.18,
                     .amp = 0.35 - 0.05 * i,
                     .attack = 0.02,
                     .decay = 0.06,
                     .release = 0.05,
                     .lowpassHz = 5200.0 - 600 * n,
                     .highpassHz = 1400,
                     .lowpassEndHz = 2500,
                     .seed = 300u + static_cast<uint32_t>(n * 10 + i)});
    return s;
}

Samples Knock(int n) {  // two knocks on a wooden box, hollow and warm
    Samples s = Silence(0.5);
    // Any n other than 0 gives the higher box.
    const double base = n == 0 ? 210 : 250;
    for (int i = 0; i < 2; ++i) {
        const double at = 0.16 * i;
        // The pitch falls from 1.6 times the base within 0.02 s, 336 to 210 Hz for the lower box,
        // so the drop is heard as the strike and the base as the body.
        Add(s, Note{.start = at,
                    .length = 0.2,
                    .f0 = base * 1.6,
                    .f1 = base,
                    .glide = 0.02,
                    .wave = Wave::Organ,
                    .amp = 0.6,
                    .attack = 0.001,
                    .decay = 0.05,
                    .release = 0.04});
        // Two seeds for each n, 400 and 401 and then 402 and 403, so no two knocks share their
        // noise.
        Add(s, Noise{.start = at,
                     .length = 0.04,
                     .amp = 0.25,
                     .attack = 0.001,
                     .release = 0.02,
                     .lowpassHz = 2200,
                     .highpassHz = 300,
                     .seed = 400u + static_cast<uint32_t>(n * 2 + i)});
    }
    return s;
}

Samples Thud() {  // something soft and heavy landing on the grass
    Samples s = Silence(0.45);
    Add(s, Note{.length = 0.4,
                .f0 = 120,
                .f1 = 48,
                .glide = 0.12,
                .amp = 0.8,
                .attack = 0.002,
                .decay = 0.12,
                .release = 0.08});
    // The impact itself: dull noise under 700 Hz that is over after 0.12 s, while the falling note
    // carries on to 0.4 s.
    Add(s, Noise{.length = 0.12,
                 .amp = 0.3,
                 .attack = 0.001,
                 .decay = 0.04,
                 .release = 0.04,
                 .lowpassHz = 700,
                 .seed = 500u});
    return s;
}

Samples Whoosh() {  // a cloud puffing away: a soft rising breath
    Samples s = Silence(0.6);
    // Attack and release fill 0.43 of the 0.55 s, so there is little steady sound between them,
    // and the low-pass opening to five times its start makes the breath rise.
    Add(s, Noise{.length = 0.55,
                 .amp = 0.35,
                 .attack = 0.18,
                 .release = 0.25,
                 .lowpassHz = 600,
                 .highpassHz = 200,
                 .lowpassEndHz = 3000,
                 .seed = 600u});
    return s;
}

}  // namespace soundgen

namespace soundgen {

// The decorations' answers to a touch: four soft, short sounds that take turns.
Samples Reaction(int n) {
    // Sized for the longest case, the second bell below, which ends at 0.08 + 0.22 = 0.30 s.
    Samples s = Silence(0.3);
    switch (n) {
        case 0:  // a soft boing
            // The 14 Hz vibrato fits about four wobbles into the 0.28 s, on top of the upward
            // glide, and gives the springy sound.
            Add(s, Note{.length = 0.28,
                        .f0 = 330,
                        .f1 = 520,
                        .glide = 0.12,
                        .wave = Wave::Triangle,
                        .amp = 0.5,
                        .decay = 0.09,
                        .release = 0.05,
                        .vibratoHz = 14,
                        .vibratoSemitones = 0.6});
            break;
        case 1:  // a twinkle of two bells
            // The second bell is a fourth higher and enters while this one still sounds, so the
            // two blend.
            Add(s, Note{.length = 0.2, .f0 = 1568, .amp = 0.35, .attack = 0.002, .decay = 0.06});
            Add(s,
                Note{.start = 0.08, .length = 0.22, .f0 = 2093, .amp = 0.3, .attack = 0.002, .decay = 0.07});
            break;
        case 2:  // a wooden plip
            Add(s, Note{.length = 0.16,
                        .f0 = 620,
                        .f1 = 880,
                        .glide = 0.04,
                        .wave = Wave::Organ,
                        .amp = 0.5,
                        .attack = 0.002,
                        .decay = 0.04,
                        .release = 0.03});
            break;
        // Also taken by any n outside 0 to 2; the clip table passes 3.
        default:  // a little rising whistle
            Add(s, Note{.length = 0.26,
                        .f0 = 700,
                        .f1 = 1180,
                        .wave = Wave::Sine,
                        .amp = 0.4,
                        .attack = 0.02,
                        .release = 0.08,
                        .vibratoHz = 7,
                        .vibratoSemitones = 0.3});
            break;
    }
    return s;
}

}  // namespace soundgen

namespace soundgen {

// A finished game: a bright two-bar tune of about two seconds, bells over a soft organ, ending high.
Samples CheerTune() {
    Samples s = Silence(2.4);
    // C major: up the arpeggio, a little turn, and the top C held.
    const double melody[][3] = {{0.00, 523.3, 0.18},  {0.18, 659.3, 0.18},  {0.36, 784.0, 0.18},
                                {0.54, 1046.5, 0.30}, {0.90, 880.0, 0.16},  {1.06, 987.8, 0.16},
                                {1.22, 1046.5, 0.16}, {1.40, 1318.5, 0.24}, {1.64, 1568.0, 0.70}};
    // Rows hold start, frequency and length. The added 0.12 s lets each note ring into the next:
    // the first lasts until 0.30 s while the second enters at 0.18 s.
    for (const auto& m : melody)
        Add(s, Note{.start = m[0],
                    .length = m[2] + 0.12,
                    .f0 = m[1],
                    .wave = Wave::Triangle,
                    .amp = 0.45,
                    .attack = 0.005,
                    .decay = 0.25,
                    .release = 0.08});
    // Rows hold start and frequency, and two rows with the same start make a two-note chord: C and
    // E, F and A, then G and C.
    const double chords[][2] = {{0.0, 261.6}, {0.0, 329.6},  {0.9, 349.2},
                                {0.9, 440.0}, {1.64, 392.0}, {1.64, 523.3}};
    // The last pair is shortened so that it ends with the buffer, 1.64 + 0.76 = 2.40 s; at 0.8 s
    // it would run past it.
    for (const auto& c : chords)
        Add(s, Note{.start = c[0],
                    .length = c[0] < 1.6 ? 0.8 : 0.76,
                    .f0 = c[1],
                    .wave = Wave::Organ,
                    .amp = 0.12,
                    .attack = 0.03,
                    .release = 0.2});
    return s;
}

}  // namespace soundgen
