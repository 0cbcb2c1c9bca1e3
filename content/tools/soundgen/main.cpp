// soundgen: writes every generated sound of the game into a data folder.
//   soundgen <data folder>
// Output is the same on every run; the exit status is non-zero when any clip could not be made.
#include <cmath>
#include <cstdio>
#include <string>

#include "content/tools/soundgen/soundgen.hpp"

namespace soundgen {

void Output::Put(const std::string& resourcePath, Samples s, float peak, bool loop) {
    Normalise(s, peak);
    if (!loop) FadeEdges(s, 0.003, 0.003);
    if (WriteWav(root_ + "/" + resourcePath + ".wav", s))
        ++written_;
    else
        Fail("cannot write " + root_ + "/" + resourcePath + ".wav");
}

void Output::Fail(const std::string& why) {
    std::fprintf(stderr, "soundgen: %s\n", why.c_str());
    ++failed_;
}

}  // namespace soundgen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <data folder>\n");
        return 2;
    }
    soundgen::Output out(argv[1]);
    soundgen::MakeInterfaceSounds(out);
    soundgen::MakeVehicleSounds(out);
    soundgen::MakeMusic(out);
    std::printf("soundgen: %d clips written to %s\n", out.written(), argv[1]);
    return out.failed() == 0 ? 0 : 1;
}
