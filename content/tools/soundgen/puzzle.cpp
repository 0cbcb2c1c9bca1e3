// The jigsaw's sounds: a soft chime when a piece turns over and a happy fanfare for the finished card.
#include "content/tools/soundgen/soundgen.hpp"

namespace soundgen {

Samples PieceChime() {  // a quick high bell with a little sparkle above it
    Samples s = Silence(0.45);
    Add(s, Note{.length = 0.4, .f0 = 1318.5, .amp = 0.45, .attack = 0.003, .decay = 0.12, .release = 0.08});
    Add(s, Note{.start = 0.05, .length = 0.3, .f0 = 1975.5, .amp = 0.2, .attack = 0.002, .decay = 0.07});
    return s;
}

Samples PuzzleFanfare() {  // a bouncy major run up to a held chord, with a wiggle of vibrato
    Samples s = Silence(1.6);
    const double run[5] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
    for (int i = 0; i < 5; ++i)
        Add(s, Note{.start = 0.09 * i,
                    .length = 0.22,
                    .f0 = run[i],
                    .wave = Wave::Triangle,
                    .amp = 0.4,
                    .attack = 0.004,
                    .decay = 0.08,
                    .release = 0.05});
    for (double f : {523.25, 659.25, 783.99, 1046.5})
        Add(s, Note{.start = 0.5,
                    .length = 1.05,
                    .f0 = f,
                    .wave = Wave::Triangle,
                    .amp = 0.22,
                    .attack = 0.01,
                    .decay = 0.5,
                    .release = 0.3,
                    .vibratoHz = 6,
                    .vibratoSemitones = 0.15});
    Add(s, Note{.start = 0.5, .length = 0.5, .f0 = 2093, .amp = 0.08, .attack = 0.002, .decay = 0.1});
    return s;
}

}  // namespace soundgen
