// Background music: short looping tunes in major keys. Every voice is mixed with wrap-around into a
// buffer exactly one loop long, so a note still ringing at the end continues at the start and the loop
// has no seam. Play-scene tracks are named "In-game…" (the sound service plays those at full volume and
// every other track at 0.1, so the menu track is mastered louder).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "content/tools/soundgen/soundgen.hpp"

namespace soundgen {

namespace {

struct Track {
    int tonic;  // MIDI note of the melody's degree 1
    double bpm;
    int chords[8];       // scale degree of each bar's triad
    const char* melody;  // 64 eighths: degree 1-7 with ' (octave up) or , (octave down), - holds, . rests
    const char* bass;    // 8 eighths, repeated every bar: R root, F fifth, O root an octave up
    Wave lead;
    double leadDecay;  // seconds; short is a mallet, long a flute
    bool drums;
};

const Track kMenuTrack = {72,
                          96,
                          {1, 5, 6, 4, 1, 4, 5, 1},
                          "3 - 5 - 1' - 5 - | 4 - 2 - 7, - 2 - | 3 - 1 - 6, - 1 - | 4 - 6 - 1' - - - |"
                          "5 - 3 - 5 6 5 3 | 4 - 6 - 4 - 1 - | 2 - 5 - 7 - 5 - | 1 - 3 - 1 - - - |",
                          "R - - - F - - -",
                          Wave::Sine,
                          0.5,
                          false};

const Track kPlayTracks[] = {
    {67,
     120,
     {1, 5, 6, 4, 1, 4, 5, 1},
     "1 1 3 - 5 - 3 - | 2 2 5, - 7, - 2 - | 3 3 6 - 5 - 3 - | 4 - 6 - 1' - 6 - |"
     "5 - 3 5 1' - 5 - | 6 - 4 6 1' - 6 - | 5 4 3 2 7, - 2 - | 1 - 5, - 1 - . . |",
     "R - . R F - . F",
     Wave::Sine,
     0.28,
     true},
    {65,
     112,
     {1, 6, 4, 5, 1, 6, 4, 5},
     "5 . 5 . 6 5 3 - | 6 . 6 . 1' 6 3 - | 4 . 4 . 6 4 2 - | 5 - 7, - 2 - 5 - |"
     "1' - 5 - 3 - 5 - | 6 - 3 - 1 - 3 - | 4 - 6 - 5 - 4 - | 2 - 3 - 5 - - - |",
     "R - F - O - F -",
     Wave::Triangle,
     0.9,
     true},
    {62,
     126,
     {1, 4, 1, 5, 1, 4, 5, 1},
     "1 3 5 3 1 3 5 - | 4 6 1' 6 4 6 1' - | 5 3 1 3 5 - 3 - | 2 7, 5, 7, 2 - 5 - |"
     "3 - 5 - 1' - 5 - | 6 - 4 - 6 - 1' - | 7 - 5 - 2' - 7 - | 1' - 5 - 3 - 1 - |",
     "R . F . R . F .",
     Wave::Organ,
     0.35,
     true},
    // A bouncy street tune for the town.
    {69,
     132,
     {1, 4, 5, 1, 6, 4, 5, 1},
     "1 . 3 . 5 . 5 - | 4 . 6 . 1' - 6 - | 5 . 7, . 2 . 5 - | 3 - 1 - 5, - . . |"
     "6 . 6 . 5 . 3 - | 4 . 4 . 2 . 6, - | 5 . 5 . 7, 2 5 - | 1' - 5 - 1 - . . |",
     "R . O . F . O .",
     Wave::Soft,
     0.2,
     true},
    // A floating waltz-like air for the sky, without drums.
    {72,
     96,
     {1, 6, 2, 5, 1, 3, 4, 5},
     "5 - - - 3 - 1 - | 6 - - - 1' - 6 - | 2 - 4 - 6 - 4 - | 5 - - - 7, - 2 - |"
     "3 - 5 - 1' - 5 - | 3 - 5 - 7 - 5 - | 4 - 6 - 1' - 6 - | 5 - - - - - . . |",
     "R - - - F - - -",
     Wave::Triangle,
     1.2,
     false},
};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

double Hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Degree 1-based, may run past 7 (8 is the octave).
int Midi(int tonic, int degree) {
    int d = degree - 1, octave = d >= 0 ? d / 7 : (d - 6) / 7;
    return tonic + 12 * octave + kMajor[d - 7 * octave];
}

struct Event {
    int degree = -1;  // -1 rest, -2 hold
};

bool Parse(std::string text, std::vector<Event>& out) {
    for (char& c : text)
        if (c == '|') c = ' ';  // bar lines are only for the reader
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        if (tok == "-") {
            out.push_back({-2});
            continue;
        }
        if (tok == ".") {
            out.push_back({-1});
            continue;
        }
        if (tok[0] < '1' || tok[0] > '7') return false;
        int degree = tok[0] - '0', shift = 0;
        for (size_t i = 1; i < tok.size(); ++i) {
            if (tok[i] == '\'')
                shift += 7;
            else if (tok[i] == ',')
                shift -= 7;
            else
                return false;
        }
        out.push_back({degree + shift});
    }
    return true;
}

// Notes of a sequence of eighths: (first eighth, length in eighths, degree).
struct Span {
    int at, eighths, degree;
};
std::vector<Span> Spans(const std::vector<Event>& ev) {
    std::vector<Span> out;
    for (size_t i = 0; i < ev.size(); ++i) {
        if (ev[i].degree < 0) continue;
        size_t j = i + 1;
        while (j < ev.size() && ev[j].degree == -2) ++j;
        out.push_back({static_cast<int>(i), static_cast<int>(j - i), ev[i].degree});
    }
    return out;
}

bool Render(const Track& t, Samples& s, std::string& why) {
    std::vector<Event> melody;
    std::vector<char> bass;
    {
        std::istringstream in(t.bass);
        std::string tok;
        while (in >> tok) bass.push_back(tok[0]);
    }
    if (!Parse(t.melody, melody) || melody.size() != 64 || bass.size() != 8) {
        why = "melody must be 64 eighths and bass 8";
        return false;
    }
    const double eighth = 30.0 / t.bpm, bar = 8 * eighth;
    s = Silence(8 * bar);

    for (const Span& n : Spans(melody)) {
        double f = Hz(Midi(t.tonic, n.degree));
        double start = n.at * eighth, length = n.eighths * eighth + 0.12;
        Add(s,
            Note{.start = start,
                 .length = length,
                 .f0 = f,
                 .wave = t.lead,
                 .amp = 0.32,
                 .attack = 0.008,
                 .decay = t.leadDecay,
                 .release = 0.1,
                 .vibratoHz = 5,
                 .vibratoSemitones = 0.05},
            true);
        Add(s, Note{.start = start, .length = 0.25, .f0 = 2 * f, .amp = 0.05, .attack = 0.004, .decay = 0.06},
            true);
    }
    for (int b = 0; b < 8; ++b) {
        const int root = t.chords[b];
        for (int k = 0; k < 3; ++k)  // a quiet pad of the bar's triad
            Add(s,
                Note{.start = b * bar,
                     .length = bar + 0.25,
                     .f0 = Hz(Midi(t.tonic - 12, root + 2 * k)),
                     .amp = 0.045,
                     .attack = 0.2,
                     .release = 0.3},
                true);
        for (size_t i = 0; i < bass.size(); ++i) {
            if (bass[i] == '-' || bass[i] == '.') continue;
            size_t j = i + 1;
            while (j < bass.size() && bass[j] == '-') ++j;
            int degree = bass[i] == 'F' ? root + 4 : bass[i] == 'O' ? root + 7 : root;
            Add(s,
                Note{.start = b * bar + i * eighth,
                     .length = (j - i) * eighth + 0.05,
                     .f0 = Hz(Midi(t.tonic - 24, degree)),
                     .wave = Wave::Organ,
                     .amp = 0.3,
                     .attack = 0.01,
                     .decay = 0.45,
                     .release = 0.06},
                true);
        }
        if (!t.drums) continue;
        for (int beat = 0; beat < 4; ++beat) {
            double at = b * bar + beat * 2 * eighth;
            if (beat % 2 == 0)  // a soft thump
                Add(s,
                    Note{.start = at,
                         .length = 0.16,
                         .f0 = 110,
                         .f1 = 45,
                         .glide = 0.08,
                         .amp = 0.35,
                         .attack = 0.002,
                         .decay = 0.05,
                         .release = 0.04},
                    true);
            else  // a brushed snare
                Add(s,
                    Noise{.start = at,
                          .length = 0.12,
                          .amp = 0.1,
                          .attack = 0.002,
                          .decay = 0.04,
                          .lowpassHz = 3500,
                          .highpassHz = 900,
                          .seed = 100u + static_cast<uint32_t>(b * 4 + beat)},
                    true);
            Add(s,
                Noise{.start = at + eighth,
                      .length = 0.05,
                      .amp = 0.05,
                      .attack = 0.002,
                      .decay = 0.015,
                      .lowpassHz = 9000,
                      .highpassHz = 4000,
                      .seed = 200u + static_cast<uint32_t>(b * 4 + beat)},
                true);
        }
    }
    return true;
}

// An empty clip when the track's score is faulty (the caller reports it).
Samples Render(const Track& t) {
    Samples s;
    std::string why;
    if (Render(t, s, why)) return s;
    std::fprintf(stderr, "soundgen: a tune cannot be played: %s\n", why.c_str());
    return {};
}

}  // namespace

Samples MenuTune() {
    return Render(kMenuTrack);
}

Samples PlayTune(int n) {
    return Render(kPlayTracks[std::clamp(n, 0, static_cast<int>(std::size(kPlayTracks)) - 1)]);
}

}  // namespace soundgen
