// The build's sound check (vroom_soundcheck, run at the end of vroom_data): a small data folder fixed to
// the rules passes, and each broken rule fails the check, naming the clip.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/engine/audio/audio_test_util.hpp"
#include "tests/support/runner.hpp"

namespace fs = std::filesystem;

namespace {

// Mono samples at 44100 Hz with the silence placed ahead of the tone, not cut out of it: Tone(900,
// 0.1, 0.05) is 2205 zeros followed by 4410 samples of sine.
std::vector<float> Tone(double hz, double seconds, double leadingSilence = 0, double amp = 0.3) {
    std::vector<float> s(static_cast<size_t>(leadingSilence * 44100), 0.0f);
    for (int i = 0; i < static_cast<int>(seconds * 44100); ++i)
        s.push_back(static_cast<float>(amp * std::sin(2 * M_PI * hz * i / 44100.0)));
    return s;
}

#ifdef VROOM_SOUNDCHECK
struct ToolRun {
    int status;
    std::string out;
};

// Goes through the shell, so callers must quote any path inside args. Standard output and error
// both land in out.txt, which each call overwrites.
ToolRun Tool(const std::string& args, const fs::path& dir) {
    const fs::path out = dir / "out.txt";
    int status = std::system((testing_support::BuiltProgram(VROOM_SOUNDCHECK) + " " + args + " >" +
                              testing_support::Quote(out.string()) + " 2>&1")
                                 .c_str());
    // std::system returns a wait status, not an exit code. A tool ended by a signal becomes -1,
    // which matches neither the 0 nor the 1 the test expects.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing_support::ReadText(out)};
}
#endif

}  // namespace

TEST(SoundRules, TheCheckPassesAFixedFolderAndNamesEachBrokenRule) {
#ifndef VROOM_SOUNDCHECK
    GTEST_SKIP() << "no data folder in this build";
#else
    struct Case {
        const char* name;
        void (*breakIt)(const fs::path& sounds);
        const char* expected;  // in the tool's output
    } cases[] = {
        {"nothing broken", [](const fs::path&) {}, "keep the sound rules"},
        {"0.3 s of leading silence",
         [](const fs::path& s) {
             // Written after the fix pass, so the check meets the silence as it stands; 0.3 s is
             // the 300 ms of the message.
             audio_test::WriteWav(s / "Taxi/Action_Jump/j.wav", 44100, 1, 16, Tone(500, 0.5, 0.3));
         },
         "Sounds/Taxi/Action_Jump/j: silent (under -40 dBFS) for its first 300 ms"},
        {"a quiet effect",
         [](const fs::path& s) {
             // Amplitude 0.03 is a tenth of Tone's default 0.3, which is 20 dB quieter.
             audio_test::WriteWav(s / "FX/pop.wav", 44100, 1, 16, Tone(900, 0.1, 0, 0.03));
         },
         "LUFS; effects and actions are made to -16 LUFS"},
        {"two vehicles with one clip",
         [](const fs::path& s) {
             // Jeep's clip already exists, and without overwrite_existing copy_file would throw.
             fs::copy_file(s / "Taxi/Action_Jump/j.wav", s / "Jeep/Action_Jump/j.wav",
                           fs::copy_options::overwrite_existing);
         },
         "Sounds/Taxi/Action_Jump/j: the same sound as Sounds/Jeep/Action_Jump/j"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = testing_support::ScratchDir("sound-rules");
        const fs::path sounds = dir / "Sounds";
        // Taxi and Jeep get different pitches, so the unbroken folder holds no duplicate sound.
        audio_test::WriteWav(sounds / "Taxi/Action_Jump/j.wav", 44100, 1, 16, Tone(500, 0.5));
        audio_test::WriteWav(sounds / "Jeep/Action_Jump/j.wav", 44100, 1, 16, Tone(600, 0.5));
        audio_test::WriteWav(sounds / "FX/pop.wav", 44100, 1, 16, Tone(900, 0.1, 0.05));
        // Names does not exist yet, so this pass cannot treat the spoken name as an effect; that
        // clip gets its own "fix name" pass below.
        ASSERT_EQ(Tool("fix effect " + testing_support::Quote(sounds.string()), dir).status, 0);
        audio_test::WriteWav(sounds / "Names/Taxi_name_English.wav", 44100, 1, 16, Tone(300, 0.6, 0.1));
        ASSERT_EQ(Tool("fix name " + testing_support::Quote(sounds.string() + "/Names"), dir).status, 0);
        c.breakIt(sounds);
        const ToolRun r = Tool("check " + testing_support::Quote(dir.string()), dir);
        EXPECT_EQ(r.status, std::string(c.name) == "nothing broken" ? 0 : 1) << r.out;
        // The exit status alone would also accept a failure for some other reason, so the message
        // must match too.
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
        fs::remove_all(dir);
    }
#endif
}
