// The title picture over the main page on the first start: seen at every screen shape, then gone by
// itself or at a touch, and the page takes the taps that come after it.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/dump_script.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const std::string kSplash = "GameController/MainMenuLevel(Clone)/Splash";
const std::string kPicture = kSplash + "/SplashPicture";
const std::string kCards = "GameController/MainMenuLevel(Clone)/CardScreen";
const char* kCardsButton = "0.255 0.37";

std::map<int, json> Dumps(const std::string& name, const std::string& size, const std::string& script,
                          std::vector<int> frames) {
    return DumpsAt(ScratchDir(name), size, script, frames);
}

TEST(SplashScenario, ItCoversTheScreenAtEveryShapeThenGoesAndTheNextTapReachesThePage) {
    for (std::string size : {"1280x720", "1024x768", "1680x720"}) {
        SCOPED_TRACE(size);
        auto d =
            Dumps("splash-" + size, size, std::string("at 2 tap ") + kCardsButton + "\n", {60, 115, 200});
        ASSERT_TRUE(IsActive(d[60], kPicture)) << "seen once the loading screen has faded";
        auto rect = (*FindObject(d[60], kPicture))["rect"];
        double w = d[60]["screen"][0], h = d[60]["screen"][1];
        EXPECT_LE(rect[0].get<double>(), 0.5);
        EXPECT_LE(rect[1].get<double>(), 0.5);
        EXPECT_GE(rect[2].get<double>(), w - 0.5);
        EXPECT_GE(rect[3].get<double>(), h - 0.5);
        EXPECT_FALSE(IsActive(d[115], kSplash)) << "gone by itself after a moment";
        EXPECT_TRUE(IsActive(d[115], kMainScreenPath));
        EXPECT_TRUE(IsActive(d[200], kCards)) << "the first tap after it opened the card screen";
    }
}

TEST(SplashScenario, ATouchSendsItAwayAndIsCaughtButTapsWhileItLiftsReachThePage) {
    // A touch on the picture where the cards button lies beneath only sends the picture away.
    auto caught =
        Dumps("splash-caught", "1280x720", std::string("at 0.95 tap ") + kCardsButton + "\n", {62, 150});
    EXPECT_TRUE(IsActive(caught[62], kSplash)) << "lifting";
    EXPECT_FALSE(IsActive(caught[150], kSplash));
    EXPECT_TRUE(IsActive(caught[150], kMainScreenPath));
    EXPECT_FALSE(IsActive(caught[150], kCards)) << "the touch that sent it away opened nothing";
    // Sent away by a touch elsewhere, it lets the next one through while still on its way up.
    auto through = Dumps("splash-through", "1280x720",
                         std::string("at 0.95 tap 0.5 0.6\nat 1.1 tap ") + kCardsButton + "\n", {66, 150});
    EXPECT_TRUE(IsActive(through[66], kSplash)) << "still lifting at the second tap";
    EXPECT_TRUE(IsActive(through[150], kCards));
}

}  // namespace
