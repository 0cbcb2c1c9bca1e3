// The game's generated sounds, by family. Each family hands its clips to an Output under resource paths
// ("Sounds/FX/pops1"); the tool's main writes them as <data folder>/<path>.wav.
#pragma once

#include <string>

#include "content/tools/soundgen/synth.hpp"

namespace soundgen {

class Output {
  public:
    explicit Output(std::string root) : root_(std::move(root)) {}
    // Peak-normalises the clip to peak and writes it. One-shot clips get 3 ms edge fades against clicks;
    // loops are left whole so their seam stays seamless. Failures are counted for the caller.
    void Put(const std::string& resourcePath, Samples s, float peak, bool loop = false);
    void Fail(const std::string& why);
    int written() const { return written_; }
    int failed() const { return failed_; }

  private:
    std::string root_;
    int written_ = 0, failed_ = 0;
};

void MakeInterfaceSounds(Output& out);  // click, tap, pops, banner openings
void MakeVehicleSounds(Output& out);    // sirens and every vehicle's action clips
void MakeMusic(Output& out);            // looping menu and play-scene tracks

}  // namespace soundgen
