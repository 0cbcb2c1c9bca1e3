// Vehicle sounds: the three emergency sirens and, for every vehicle, three clips for each of its two
// action folders (clips.cpp places them). Pitches come from the vehicle table: big trucks are low, the
// motorcycle is high.
#include <algorithm>
#include <string>

#include "content/tools/soundgen/soundgen.hpp"

namespace soundgen {

namespace {

using Kind = content::VehicleVoice;

// A siren tone: a soft organ voice that glides gently between its pitches.
void SirenTone(Samples& s, double start, double length, double f0, double f1, double glide) {
    // Passing 0 for f1 holds f0 steady, since Add glides only when f1 is above 0. The short attack
    // and release are meant for tones that overlap by about 0.02 s: one fades out while the next
    // rises, so the siren has no gap between pitches.
    Add(s, Note{.start = start,
                .length = length,
                .f0 = f0,
                .f1 = f1,
                .glide = glide,
                .wave = Wave::Organ,
                .amp = 0.5,
                .attack = 0.02,
                .release = 0.03,
                .vibratoHz = 5.5,
                .vibratoSemitones = 0.08});
}

// A horn pitch (the table's 200 … 600 Hz) moved into lo … hi in step with it, so that every vehicle keeps
// a pitch of its own (a clamp would give the low trucks one and the same).
double HornInto(const Vehicle& v, double lo, double hi) {
    const double t = std::clamp((v.hornHz - 200.0) / 400.0, 0.0, 1.0);
    return lo + t * (hi - lo);
}

// A tap is answered at once: a little spring squeak as the vehicle gets ready, ahead of the sounds timed
// to its animation.
void AddOnset(Samples& s, double f) {
    Add(s, Note{.length = 0.09,
                .f0 = f * 1.5,
                .f1 = f * 1.1,
                .glide = 0.08,
                .wave = Wave::Triangle,
                .amp = 0.3,
                .attack = 0.002,
                .decay = 0.04,
                .release = 0.03});
}

}  // namespace

Samples FireSiren() {  // hi-lo, a fourth apart
    Samples s = Silence(2.5);
    // Tones start every 0.4 s but last 0.42 s, which gives the 0.02 s overlap. The sixth runs from
    // 2.0 to 2.42 s, inside the 2.5 s buffer, so Add never grows it and the closing fade covers
    // the tail of that last tone.
    for (int i = 0; i < 6; ++i) {
        double f = i % 2 == 0 ? 494 : 659;
        SirenTone(s, 0.4 * i, 0.42, f, 0, 0);
    }
    FadeEdges(s, 0.04, 0.25);
    return s;
}

Samples AmbulanceSiren() {  // quicker hi-lo, a third apart
    Samples s = Silence(2.5);
    // The same overlap at a faster pace: eight tones 0.3 s apart, the last from 2.1 to 2.42 s.
    for (int i = 0; i < 8; ++i) {
        double f = i % 2 == 0 ? 698 : 880;
        SirenTone(s, 0.3 * i, 0.32, f, 0, 0);
    }
    FadeEdges(s, 0.04, 0.25);
    return s;
}

Samples PoliceSiren() {  // a slow wail up and down, twice
    Samples s = Silence(2.5);
    // Each wail is a rise and a fall of 0.62 s with a 0.6 s glide. The glide has arrived when the
    // next tone starts, so the two meet on the same pitch, 950 Hz at the top and 600 Hz at the
    // bottom.
    for (int i = 0; i < 2; ++i) {
        SirenTone(s, 1.2 * i, 0.62, 600, 950, 0.6);
        SirenTone(s, 1.2 * i + 0.6, 0.62, 950, 600, 0.6);
    }
    FadeEdges(s, 0.04, 0.25);
    return s;
}

// Action_Fart01: the vehicle's signature toot.
Samples Signature(const Vehicle& v) {
    // Only a minimum length: Add grows the buffer to fit the notes, so each voice sets its own
    // duration. A voice with no case below would come out as 0.2 s of silence.
    Samples s = Silence(0.2);
    switch (v.voice) {
        case Kind::Car:
        case Kind::Motorcycle:
            for (int i = 0; i < 2; ++i) {  // beep-beep
                // Two notes about a major third apart, sounded together. The beeps run from 0 to
                // 0.16 s and from 0.22 to 0.38 s.
                for (double r : {1.0, 1.26})
                    Add(s, Note{.start = 0.22 * i,
                                .length = 0.16,
                                .f0 = v.hornHz * r,
                                .wave = Wave::Soft,
                                .amp = 0.35,
                                .attack = 0.01,
                                .release = 0.04});
            }
            break;
        case Kind::Truck:
            for (int i = 0; i < 2; ++i) {  // honk… honk, low and round
                // The second honk is the longer one, from 0.26 to 0.66 s. Three notes sound at
                // once, so each has a lower amp than the two of the car horn.
                double len = i == 0 ? 0.18 : 0.4;
                for (double r : {1.0, 1.19, 1.5})
                    Add(s, Note{.start = 0.26 * i,
                                .length = len,
                                .f0 = v.hornHz * r,
                                .wave = Wave::Soft,
                                .amp = 0.25,
                                .attack = 0.015,
                                .release = 0.06});
            }
            break;
        case Kind::Emergency:  // a short whoop
            // The pitch climbs by half in 0.2 s and stays there until 0.35 s, where the second
            // tone takes over at that pitch and slides back. With a hornHz of 600 it goes 600,
            // 900, 600.
            SirenTone(s, 0, 0.35, v.hornHz, v.hornHz * 1.5, 0.2);
            SirenTone(s, 0.35, 0.3, v.hornHz * 1.5, v.hornHz, 0.3);
            break;
        case Kind::Plane:  // a fly-by: a humming drone gliding down over rushing air
            Add(s, Noise{.length = 1.3,
                         .amp = 0.6,
                         .attack = 0.4,
                         .release = 0.6,
                         .lowpassHz = 600,
                         .highpassHz = 150,
                         .lowpassEndHz = 1800,
                         .seed = 21});
            // No glide time is given, so the fall from 1.5 to 1.1 times engineHz takes the full
            // 1.3 s. Length, attack and release match the noise, so both layers swell and fade as
            // one.
            Add(s, Note{.length = 1.3,
                        .f0 = v.engineHz * 1.5,
                        .f1 = v.engineHz * 1.1,
                        .wave = Wave::Reed,
                        .amp = 0.3,
                        .attack = 0.4,
                        .release = 0.6});
            break;
        case Kind::Helicopter:  // rotor chop
            // The noise and the drone below share a 13 Hz tremolo and the same start, so their
            // dips fall together. At depth 0.9 the noise drops to a tenth of its level at each
            // dip, while the drone at 0.5 keeps half.
            Add(s, Noise{.length = 1.3,
                         .amp = 0.7,
                         .attack = 0.2,
                         .release = 0.4,
                         .lowpassHz = 700,
                         .highpassHz = 80,
                         .tremoloHz = 13,
                         .tremoloDepth = 0.9,
                         .seed = 31});
            Add(s, Note{.length = 1.3,
                        .f0 = v.engineHz,
                        .wave = Wave::Reed,
                        .amp = 0.2,
                        .attack = 0.2,
                        .release = 0.4,
                        .tremoloHz = 13,
                        .tremoloDepth = 0.5});
            break;
        case Kind::Train:  // choo-choo: a three-note whistle with a breath of steam
            for (int i = 0; i < 2; ++i) {
                double len = i == 0 ? 0.3 : 0.55;
                for (double r : {1.0, 1.25, 1.5})
                    Add(s, Note{.start = 0.38 * i,
                                .length = len,
                                .f0 = v.hornHz * 2 * r,
                                .wave = Wave::Organ,
                                .amp = 0.2,
                                .attack = 0.03,
                                .release = 0.1,
                                .vibratoHz = 5,
                                .vibratoSemitones = 0.1});
                // The steam has the start and length of its whistle. Adding i to the seed gives
                // the two breaths different noise, so the second is not a copy of the first.
                Add(s, Noise{.start = 0.38 * i,
                             .length = len,
                             .amp = 0.12,
                             .attack = 0.03,
                             .release = 0.1,
                             .lowpassHz = 5000,
                             .highpassHz = 1500,
                             .seed = 41u + static_cast<uint32_t>(i)});
            }
            break;
    }
    return s;
}

// Action_Fart02: the engine revs up.
Samples Engine(const Vehicle& v) {
    Samples s = Silence(0.2);
    if (v.voice == Kind::Train) {  // chuff-chuff, speeding up
        double t = 0;
        for (int i = 0; i < 6; ++i) {
            Add(s, Noise{.start = t,
                         .length = 0.16,
                         .amp = 0.6,
                         .attack = 0.005,
                         .decay = 0.06,
                         .release = 0.04,
                         .lowpassHz = 1500,
                         .highpassHz = 200,
                         .seed = 51u + static_cast<uint32_t>(i)});
            // The gap shrinks by 0.025 s each time, so puffs start at 0, 0.24, 0.455, 0.645, 0.81
            // and 0.95 s. The last gap, 0.14 s, is shorter than a puff, so those two overlap
            // slightly. More puffs would soon bring the step down to zero and below.
            t += 0.24 - 0.025 * i;
        }
        LowPass(s, 2000);
        return s;
    }
    // Tremolo rate in Hz, heard as the separate beats of the engine: slowest for trucks, fastest
    // for the motorcycle.
    const double putt = v.voice == Kind::Truck ? 9 : v.voice == Kind::Motorcycle ? 18 : 13;
    Add(s, Note{.length = 1.0,
                .f0 = v.engineHz,
                .f1 = v.engineHz * 1.9,
                .glide = 0.55,
                .wave = Wave::Reed,
                .amp = 0.5,
                .attack = 0.06,
                .release = 0.3,
                .tremoloHz = putt,
                .tremoloDepth = 0.45});
    // An octave above the main voice. Both rise by the same factor of 1.9 over the same 0.55 s, so
    // the octave holds through the whole rev; changing one glide means changing the other.
    Add(s, Note{.length = 1.0,
                .f0 = v.engineHz * 2,
                .f1 = v.engineHz * 3.8,
                .glide = 0.55,
                .wave = Wave::Sine,
                .amp = 0.12,
                .attack = 0.06,
                .release = 0.3});
    // Filtering comes after mixing, so one pass dulls both layers.
    LowPass(s, 1800);
    return s;
}

// Action_Fart03: a cheeky cartoon toot with a bubble at the end.
Samples Toot(const Vehicle& v) {
    Samples s = Silence(0.2);
    const double f = HornInto(v, 110, 240);
    // With the first puff of the characters' "Action_Fart", at 0.3 s.
    const double at = 0.28;
    AddOnset(s, f * 2);
    Add(s, Note{.start = at,
                .length = 0.45,
                .f0 = f * 1.2,
                .f1 = f * 0.85,
                .wave = Wave::Soft,
                .amp = 0.5,
                .attack = 0.02,
                .release = 0.12,
                .vibratoHz = 7,
                .vibratoSemitones = 0.5,
                .tremoloHz = 26,
                .tremoloDepth = 0.5});
    Add(s, Noise{.start = at,
                 .length = 0.4,
                 .amp = 0.12,
                 .attack = 0.02,
                 .release = 0.15,
                 .lowpassHz = 700,
                 .seed = 61});
    Add(s, Note{.start = at + 0.48,
                .length = 0.12,
                .f0 = 500,
                .f1 = 1150,
                .glide = 0.04,
                .amp = 0.3,
                .attack = 0.002,
                .decay = 0.03,
                .release = 0.03});
    LowPass(s, 2500);
    return s;
}

namespace {
double JumpPitch(const Vehicle& v) {
    return HornInto(v, 320, 620);
}

// The characters' hop ("Action_Jump") leaves the ground at about 0.2 s and lands at 0.84 s; its sounds
// follow.
constexpr double kTakeOff = 0.2, kLanding = 0.84;

// A soft thump of the wheels meeting the ground.
void AddLanding(Samples& s, double at, double amp) {
    // The pitch drops from 140 to 55 Hz over the whole 0.12 s while the level decays, which makes
    // a thud rather than a tone.
    Add(s, Note{.start = at,
                .length = 0.12,
                .f0 = 140,
                .f1 = 55,
                .amp = amp,
                .attack = 0.002,
                .decay = 0.04,
                .release = 0.05});
}
}  // namespace

Samples Boing(const Vehicle& v) {
    Samples s = Silence(0.2);
    const double f = JumpPitch(v);
    AddOnset(s, f);
    Add(s, Note{.start = kTakeOff,
                .length = 0.6,
                .f0 = f * 0.5,
                .f1 = f * 1.2,
                .glide = 0.12,
                .wave = Wave::Triangle,
                .amp = 0.6,
                .attack = 0.004,
                .decay = 0.22,
                .release = 0.1,
                .vibratoHz = 11,
                .vibratoSemitones = 1.2});
    AddLanding(s, kLanding, 0.45);
    return s;
}

Samples Bounces(const Vehicle& v) {
    Samples s = Silence(0.2);
    const double f = JumpPitch(v);
    AddOnset(s, f);
    // Bouncing on the springs: the landing and two settling bounces after it.
    const double at[3] = {kLanding, kLanding + 0.2, kLanding + 0.34}, amp[3] = {0.6, 0.42, 0.3};
    for (int i = 0; i < 3; ++i) {
        Add(s, Note{.start = at[i],
                    .length = 0.14,
                    .f0 = f * 0.8,
                    .f1 = f * 1.6,
                    .glide = 0.08,
                    .amp = amp[i],
                    .attack = 0.003,
                    .decay = 0.05,
                    .release = 0.04});
        Add(s, Note{.start = at[i],
                    .length = 0.1,
                    .f0 = 130,
                    .f1 = 60,
                    .amp = amp[i] * 0.7,
                    .attack = 0.002,
                    .decay = 0.03,
                    .release = 0.03});
    }
    return s;
}

Samples Whee(const Vehicle& v) {
    Samples s = Silence(0.2);
    const double f = JumpPitch(v);
    AddOnset(s, f);
    Add(s, Note{.start = kTakeOff,
                .length = 0.5,
                .f0 = f * 0.7,
                .f1 = f * 2,
                .glide = 0.42,
                .wave = Wave::Triangle,
                .amp = 0.45,
                .attack = 0.03,
                .release = 0.08,
                .vibratoHz = 6,
                .vibratoSemitones = 0.3});
    const double landing[3] = {2.0, 2.52, 3.0};  // a major triad over the top note
    for (int i = 0; i < 3; ++i)
        Add(s, Note{.start = kLanding - 0.1 + 0.07 * i,
                    .length = 0.3,
                    .f0 = f * landing[i] / 2,
                    .amp = 0.3,
                    .attack = 0.003,
                    .decay = 0.1,
                    .release = 0.06});
    return s;
}

}  // namespace soundgen
