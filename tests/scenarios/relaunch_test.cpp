// The game started twice in one process, as Android does when the activity comes back while the process
// still lives: the second run begins from a clean state (no static state of the first carries over), so
// it plays exactly like the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "tests/support/runner.hpp"

using namespace testing_support;

namespace {

struct Launch {
    const char* name;
    std::vector<std::string> args;
    const char* script;
};

TEST(Relaunch, ASecondStartInTheSameProcessPlaysLikeTheFirst) {
    const Launch launches[] = {
        // Physics, timed calls, a routine and random draws on the engine alone.
        {"determinism",
         {"--scene", "Determinism", "--frames", "180", "--seed", "99"},
         "at 0.5 tap 0.25 0.5\nat 1.2 down 2 0.7 0.6\nat 1.4 move 2 0.6 0.5\nat 1.6 up 2\nat 2 tap 0.8 "
         "0.2\n"},
        // The game: menu, the cards, a vehicle's scene.
        {"game",
         {"--frames", "720", "--seed", "7"},
         "at 2 tap 0.255 0.37\nat 6.5 tap 0.5 0.5\nat 9 tap 0.5 0.5\n"},
    };
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.name);
        const auto dir = ScratchDir(std::string("relaunch-") + launch.name);
        WriteText(dir / "script.txt", launch.script);
        std::string events[2], picture[2];
        for (int run = 0; run < 2; ++run) {
            const std::string n = std::to_string(run);
            std::vector<std::string> args = {"--headless",
                                             "--data",
                                             VROOM_DATA_DIR,
                                             "--script",
                                             (dir / "script.txt").string(),
                                             "--prefs",
                                             (dir / ("prefs" + n + ".json")).string(),
                                             "--events",
                                             (dir / ("events" + n + ".jsonl")).string(),
                                             "--screenshot",
                                             "170:" + (dir / ("frame" + n + ".png")).string()};
            args.insert(args.end(), launch.args.begin(), launch.args.end());
            auto options = app::ParseOptions(args);
            ASSERT_TRUE(options) << options.error();
            ASSERT_EQ(app::Run(*options), 0);
            events[run] = ReadText(dir / ("events" + n + ".jsonl"));
            picture[run] = ReadText(dir / ("frame" + n + ".png"));
        }
        ASSERT_FALSE(events[0].empty());
        EXPECT_EQ(events[1], events[0]) << "the second start's event log differs from the first's";
        EXPECT_FALSE(picture[0].empty());
        EXPECT_TRUE(picture[1] == picture[0]) << "the second start draws another picture";
    }
}

}  // namespace
