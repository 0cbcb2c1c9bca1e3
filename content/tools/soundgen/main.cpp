// soundgen: writes every clip of the clip table (clips.cpp) into a data folder.
//   soundgen <data folder>
// Output is the same on every run; the exit status is non-zero when any clip could not be made.
#include <cstdio>
#include <string>

#include "content/tools/soundcheck/rules.hpp"
#include "content/tools/soundgen/soundgen.hpp"

namespace soundgen {

void Output::Put(const std::string& resourcePath, Samples s, bool loop) {
    if (s.empty()) return Fail(resourcePath + " came out empty");
    soundcheck::Fix(s, 1, kRate, soundcheck::KindOf(resourcePath));
    if (!loop) FadeEdges(s, 0.001, 0.003);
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
    const std::string kVehicleMark = "<vehicle>";
    for (int i = 0; i < soundgen::kClipCount; ++i) {
        const soundgen::Clip& clip = soundgen::kClips[i];
        const std::string path = clip.path;
        const size_t mark = path.find(kVehicleMark);
        if (mark == std::string::npos) {
            if (clip.make)
                out.Put(path, clip.make(), clip.loop);
            else
                out.Fail(path + " has no maker");
            continue;
        }
        for (const content::VehicleRow& v : content::kVehicles) {
            std::string one = path;
            one.replace(mark, kVehicleMark.size(), v.name);
            if (clip.makeFor)
                out.Put(one, clip.makeFor(v), clip.loop);
            else
                out.Fail(one + " has no per-vehicle maker");
        }
    }
    std::printf("soundgen: %d clips written to %s\n", out.written(), argv[1]);
    return out.failed() == 0 ? 0 : 1;
}
