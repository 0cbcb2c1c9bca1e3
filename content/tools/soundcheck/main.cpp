// soundcheck: the build's sound rules (rules.hpp), applied and checked.
//   soundcheck fix name|effect|music FOLDER   rewrites every WAV below FOLDER to the rules of that kind
//   soundcheck check DATA_FOLDER              checks every clip below DATA_FOLDER/Sounds, prints the
//                                             loudness of each kind, and fails naming every broken rule
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/tables/Vehicles.hpp"
#include "content/tools/soundcheck/loudness.hpp"
#include "content/tools/soundcheck/rules.hpp"
#include "content/tools/soundcheck/sound_files.hpp"

namespace fs = std::filesystem;

namespace {

// Sorted because directory order is unspecified, which would make the order of messages vary
// between machines. Extensions must match exactly, so ".WAV" is not picked up for ".wav". A folder
// that cannot be opened gives an empty list instead of an exception.
std::vector<fs::path> FilesBelow(const fs::path& dir, const std::vector<std::string>& extensions) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        for (const std::string& e : extensions)
            if (it->is_regular_file(ec) && it->path().extension() == e) out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

// Rewrites the files in place and carries on after a failure, so one run reports every file that
// failed; a single failure is enough for exit code 1.
int Fix(const std::string& kindName, const fs::path& dir) {
    const soundcheck::Kind kind = kindName == "name"    ? soundcheck::Kind::Name
                                  : kindName == "music" ? soundcheck::Kind::Music
                                                        : soundcheck::Kind::Effect;
    int failed = 0;
    for (const fs::path& p : FilesBelow(dir, {".wav"})) {
        soundcheck::Sound s;
        std::string error;
        // The order inside the condition matters: a failed read skips the rest, so the file is
        // left untouched. Otherwise the comma runs soundcheck::Fix on the samples, and the value
        // tested is that of WriteWav.
        if (!soundcheck::ReadSound(p.string(), s, error) ||
            (soundcheck::Fix(s.samples, s.channels, s.rate, kind), !soundcheck::WriteWav(p.string(), s))) {
            // WriteWav is given no error string, so an empty one stands for a failed write.
            std::fprintf(stderr, "soundcheck: %s: %s\n", p.c_str(),
                         error.empty() ? "cannot be written" : error.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

// Collects facts about all clips before judging them, since soundcheck::Check takes the whole set
// together with the vehicle names. The prefix is needed there, as this function has the same name.
int Check(const fs::path& data) {
    std::vector<std::string> vehicles;
    for (const content::VehicleRow& v : content::kVehicles) vehicles.push_back(v.name);
    std::vector<soundcheck::ClipFacts> clips;
    std::vector<std::string> problems;
    for (const fs::path& p : FilesBelow(data / "Sounds", {".ogg", ".wav"})) {
        // The clip is named the way the game loads it: Sounds/FX/tap.ogg below the data folder
        // becomes "Sounds/FX/tap", with forward slashes on any platform.
        const std::string path = fs::relative(p, data).replace_extension().generic_string();
        soundcheck::Sound s;
        std::string error;
        if (!soundcheck::ReadSound(p.string(), s, error)) {
            // An unreadable file counts as a problem but adds no facts, so the rules below are
            // applied without it.
            problems.push_back(path + ": " + error);
            continue;
        }
        clips.push_back(soundcheck::FactsOf(path, s.samples, s.channels, s.rate));
    }
    std::map<soundcheck::Kind, std::vector<double>> byKind;
    // A kind enters the map along with its first value, so no list is empty and the minimum and
    // maximum below can be dereferenced.
    for (const auto& c : clips) byKind[c.kind].push_back(c.loudness);
    for (const auto& [kind, values] : byKind)
        std::printf("soundcheck: %zu %s at %.1f .. %.1f LUFS\n", values.size(), soundcheck::NameOf(kind),
                    *std::min_element(values.begin(), values.end()),
                    *std::max_element(values.begin(), values.end()));
    // Broken rules join the unreadable files in one list, so either sort makes the check fail.
    for (const std::string& p : soundcheck::Check(clips, vehicles)) problems.push_back(p);
    for (const std::string& p : problems) std::fprintf(stderr, "soundcheck: %s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr,
                     "soundcheck: %zu sound rule(s) broken in %s (content/tools/soundcheck/rules.hpp)\n",
                     problems.size(), data.c_str());
        return 1;
    }
    std::printf("soundcheck: %zu clips keep the sound rules\n", clips.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    // The argument count must match exactly. Exit code 2 means wrong usage, which a build can tell
    // apart from 1, a failed fix or check.
    if (mode == "fix" && argc == 4) return Fix(argv[2], argv[3]);
    if (mode == "check" && argc == 3) return Check(argv[2]);
    std::fprintf(stderr, "usage: soundcheck fix name|effect|music FOLDER | soundcheck check DATA_FOLDER\n");
    return 2;
}
