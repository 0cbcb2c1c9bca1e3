/*
 * Plays one fixed script twice in separate directories and reduces each run to two hashes, one of
 * the event log and one of a screenshot. The two runs must agree with each other before anything
 * else happens. After that, the environment decides whether the first run's hashes replace the
 * stored file or are compared with it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
namespace fs = std::filesystem;

// The golden run: a script on the engine-only scene "Determinism" hashes, event log and one drawn frame,
// to the values stored in golden/determinism.txt. A changed hash means the engine behaves differently:
// if that is meant, `scripts/update-golden` stores the new values and the commit says why.
namespace {

const fs::path kStored = fs::path(VROOM_SOURCE_DIR) / "tests/scenarios/golden/determinism.txt";

// Each byte is XORed in before the multiplication, and the product wraps modulo 2^64. Reading
// bytes as unsigned char keeps values above 127 from sign-extending into the high bits. Empty
// input gives cbf29ce484222325, the starting value.
std::string Fnv1a64(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    char out[24];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

std::map<std::string, std::string> GoldenRun(const fs::path& dir) {
    RunScenario(dir, {.script = "at 0.5 tap 0.25 0.5\nat 1.2 down 2 0.7 0.6\nat 1.4 move 2 0.6 0.5\nat 1.6 "
                                "up 2\nat 2 tap 0.8 0.2\n",
                      .frames = 180,
                      .shots = {150},
                      .seed = 99,
                      .scene = "Determinism"});
    // The 150 here must match the frame listed in shots above.
    return {{"events", Fnv1a64(ReadText(dir / "e.jsonl"))}, {"frame", Fnv1a64(ReadText(ShotPath(dir, 150)))}};
}

std::map<std::string, std::string> Stored() {
    std::map<std::string, std::string> out;
    std::ifstream f(kStored);
    for (std::string line; std::getline(f, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string name, hash;
        // Lines with fewer than two words are dropped, and a repeated name keeps its last hash. A
        // file that can't be opened yields an empty map.
        if (in >> name >> hash) out[name] = hash;
    }
    return out;
}

}  // namespace

TEST(GoldenRun, TheDeterminismSceneHashesToTheStoredValues) {
    auto first = GoldenRun(ScratchDir("golden-a"));
    auto second = GoldenRun(ScratchDir("golden-b"));
    ASSERT_EQ(first, second) << "two runs of the same script differ: the run is not deterministic";

    // Only the exact value "1" rewrites the file; the skip below then ends the test before the
    // comparison.
    if (const char* update = std::getenv("VROOM_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream f(kStored);
        f << "# Hashes (FNV-1a, 64 bits) of the golden run of tests/scenarios/golden_test.cpp: its event log "
             "and\n"
             "# the PNG of frame 150. Written by scripts/update-golden; change them only on purpose, and "
             "say\n"
             "# why in the commit.\n";
        for (const auto& [name, hash] : first) f << name << " " << hash << "\n";
        ASSERT_TRUE(f.good()) << "cannot write " << kStored;
        GTEST_SKIP() << "stored the new hashes in " << kStored;
    }
    auto stored = Stored();
    ASSERT_FALSE(stored.empty()) << "no hashes in " << kStored << " (scripts/update-golden writes them)";
    // A name missing from the file reads as an empty string here, so it fails as a mismatch.
    EXPECT_EQ(first.at("events"), stored["events"]) << "the event log changed";
    EXPECT_EQ(first.at("frame"), stored["frame"]) << "the drawn frame changed";
}
