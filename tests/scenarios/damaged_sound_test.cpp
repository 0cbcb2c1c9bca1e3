#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The build's data folder seen through links, with Sounds/FX/click.ogg replaced by `clip`.
fs::path DataWithClick(const fs::path& dir, const fs::path& clip) {
    const fs::path data = VROOM_DATA_DIR, mirror = dir / "data";
    auto linkAllBut = [](const fs::path& from, const fs::path& to, const std::string& except) {
        fs::create_directories(to);
        for (const auto& e : fs::directory_iterator(from))
            if (e.path().filename() != except) fs::create_symlink(e.path(), to / e.path().filename());
    };
    linkAllBut(data, mirror, "Sounds");
    linkAllBut(data / "Sounds", mirror / "Sounds", "FX");
    linkAllBut(data / "Sounds/FX", mirror / "Sounds/FX", "click.ogg");
    fs::copy_file(clip, mirror / "Sounds/FX/click.ogg");
    return mirror;
}

}  // namespace

// Damaged and bomb-like click sounds (the fuzz corpus' reproducers, and a clip declaring 11 minutes): one
// warning, and the game starts into its main menu without the clip and takes a tap.
TEST(DamagedSoundScenario, ADamagedClickGivesOneWarningAndTheGameGoesOn) {
    const fs::path corpus = fs::path(VROOM_SOURCE_DIR) / "fuzz/corpus/sound_clip";
    for (const char* file :
         {"repro_ogg_97B_segv.ogg", "repro_ogg_2560B_segv_original.ogg", "repro_ogg_131B_2GB.ogg",
          "repro_ogg_open_failure_leak.ogg", "eleven_minutes_8000.ogg"}) {
        SCOPED_TRACE(file);
        auto dir = ScratchDir("damaged-sound");
        const fs::path data = DataWithClick(dir, corpus / file);
        // Wherever the tap lands, nothing is heard of the click.
        RunResult r =
            RunScenario(dir,
                        {.script = "at 4.0 tap 0.5 0.4\n", .frames = 320, .extra = {"--data", data.string()}})
                .result;
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        int clickWarnings = 0;
        bool menu = false;
        for (const json& e : ReadEvents(dir / "e.jsonl")) {
            if (e["ev"] == "log" && e["level"] == "warning" &&
                e["msg"].get<std::string>().find("Sounds/FX/click") != std::string::npos)
                ++clickWarnings;
            EXPECT_FALSE(e["ev"] == "log" && e["level"] == "error") << e.dump();
            if (e["ev"] == "scene" && e["action"] == "loaded" && e["name"] == "0_MainMenu") menu = true;
        }
        EXPECT_EQ(clickWarnings, 1);
        EXPECT_TRUE(menu);
        fs::remove_all(dir);
    }
}
