// The game's generated sounds. clips.cpp is the table of every clip the tool writes (resource path,
// maker); the families below make the samples, and the sound rules (content/tools/soundcheck) cut and
// level each clip by its kind as it is written. The tool's main writes each clip as
// <data folder>/<path>.wav.
#pragma once

#include <string>

#include "content/tables/Vehicles.hpp"
#include "content/tools/soundgen/synth.hpp"

namespace soundgen {

using Vehicle = content::VehicleRow;

struct Clip {
    // Resource path ("Sounds/FX/click"). "<vehicle>" in it makes one clip per row of the vehicle table.
    const char* path = "";
    Samples (*make)() = nullptr;                   // a single clip
    Samples (*makeFor)(const Vehicle&) = nullptr;  // a clip per vehicle
    bool loop = false;                             // loops keep their ends whole, so the seam stays seamless
};

// Every clip the tool writes; the build reads its list of outputs from the quoted paths (tables.cmake).
extern const Clip kClips[];
extern const int kClipCount;

class Output {
  public:
    explicit Output(std::string root) : root_(std::move(root)) {}
    // Cuts and levels the clip to the rules of its kind and writes it. One-shot clips get short edge fades
    // against clicks; loops are left whole. An empty clip or a failed write is counted for the caller.
    void Put(const std::string& resourcePath, Samples s, bool loop = false);
    void Fail(const std::string& why);
    int written() const { return written_; }
    int failed() const { return failed_; }

  private:
    std::string root_;
    int written_ = 0, failed_ = 0;
};

// Interface sounds (fx.cpp).
Samples Click();
Samples Tap();
Samples Pop(int pitch);  // 0..4, low to high
Samples BannerBells();
Samples BannerSwish();
// The hide-and-seek plates' sounds: leaves, wooden boxes, heavy soft things, clouds.
Samples Rustle(int n);  // 0..1
Samples Knock(int n);   // 0..1
Samples Thud();
Samples Whoosh();
Samples PieceChime();     // a jigsaw piece turning over
Samples PuzzleFanfare();  // the finished jigsaw
Samples Reaction(int n);  // 0..3, a decoration answering a touch
Samples CheerTune();      // a finished game's celebration

// Vehicle sounds (vehicles.cpp): the sirens, then each vehicle's Action_Fart and Action_Jump clips.
Samples FireSiren();
Samples AmbulanceSiren();
Samples PoliceSiren();
Samples Signature(const Vehicle& v);  // horn, whistle, fly-by or rotor
Samples Engine(const Vehicle& v);     // engine rev (or chuffs)
Samples Toot(const Vehicle& v);       // cartoon toot
Samples Boing(const Vehicle& v);
Samples Bounces(const Vehicle& v);
Samples Whee(const Vehicle& v);  // slide-whistle with a landing chime

// Looping music (music.cpp); empty when a score is faulty.
Samples MenuTune();
Samples PlayTune(int n);  // 0..4, one for each hide-and-seek scene

}  // namespace soundgen
