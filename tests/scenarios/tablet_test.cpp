// The card tablet driven only by scripts: the cards' rows from a dump at two screen shapes, the cards clear
// of one another, of the back button and of the book at three shapes, the fly-in from the book, a tap on a
// given vehicle's card into its play scene, a tap that reaches no card, and a second showing of the tablet
// flying the cards in again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "content/tablet/CardTablet.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const char* kCardsButton = "at 2 tap 0.255 0.37\n";  // the main screen's cards button
const std::string kCardScreen = "GameController/MainMenuLevel(Clone)/CardScreen";
const std::string kTablet = kCardScreen + "/CardsTablet";

struct Card {
    std::string name;
    double x, y;    // world
    double sx, sy;  // screen fractions
};

class TabletScenario : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    // Runs the game with a script and returns the dumps asked for, by frame.
    std::map<int, json> Run(const std::string& script, int frames, std::vector<int> dumps,
                            const std::string& size = "1280x720") {
        return SeededDumps(dir, script, frames, dumps, size);
    }
    static std::vector<Card> Cards(const json& dump) {
        std::vector<Card> cards;
        if (!dump.contains("objects")) return cards;
        double w = dump["screen"][0], h = dump["screen"][1];
        for (auto& o : dump["objects"]) {
            auto& c = o["components"];
            if (std::find(c.begin(), c.end(), "CardData") == c.end() || !o["active"].get<bool>()) continue;
            cards.push_back({o["name"], o["world"][0], o["world"][1], o["screen"][0].get<double>() / w,
                             o["screen"][1].get<double>() / h});
        }
        return cards;
    }
    // Row sizes, top row first, with each row's mean x; rows lie at least 12.5 units apart.
    static std::vector<std::pair<int, double>> Rows(const std::vector<Card>& cards) {
        std::map<long, std::pair<int, double>, std::greater<long>> rows;
        for (const Card& c : cards) {
            auto& r = rows[std::lround(c.y / 4)];
            r.first += 1;
            r.second += c.x;
        }
        std::vector<std::pair<int, double>> out;
        for (auto& [y, r] : rows) out.push_back({r.first, r.second / r.first});
        return out;
    }
    static const Card* Named(const std::vector<Card>& cards, const std::string& name) {
        for (const Card& c : cards)
            if (c.name == name) return &c;
        return nullptr;
    }
    static std::string TapAt(double t, double x, double y) {
        return "at " + std::to_string(t) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    std::vector<json> Events() { return ReadEvents(dir / "e.jsonl"); }
};

TEST_F(TabletScenario, CardsFlyOutOfTheBookIntoRowsOfFiveSixAndFiveOnAWideScreen) {
    dir = ScratchDir("tablet-wide");
    auto dumps = Run(kCardsButton, 380, {160, 370});
    std::vector<Card> during = Cards(dumps[160]), settled = Cards(dumps[370]);
    ASSERT_EQ(settled.size(), 16u);
    ASSERT_EQ(during.size(), 16u);
    // Early in the fly-in the cards nearest the book are still with it, at the lower right.
    const Card* train = Named(during, "Card_Train");
    ASSERT_TRUE(train);
    EXPECT_GT(train->x, 30);
    EXPECT_LT(train->y, -22);
    auto rows = Rows(settled);
    ASSERT_EQ(rows.size(), 3u);
    std::vector<int> sizes;
    for (auto& r : rows) sizes.push_back(r.first);
    EXPECT_EQ(sizes, (std::vector<int>{5, 6, 5}));
    for (auto& r : rows) EXPECT_NEAR(r.second, 0, 0.3) << "centred";
    // Every card on screen and clear of the edges.
    for (const Card& c : settled) {
        EXPECT_GT(c.sx, 0.08) << c.name;
        EXPECT_LT(c.sx, 0.92) << c.name;
        EXPECT_GT(c.sy, 0.12) << c.name;
        EXPECT_LT(c.sy, 0.88) << c.name;
    }
}

TEST_F(TabletScenario, FourRowsOfFourOnAFourByThreeScreen) {
    dir = ScratchDir("tablet-narrow");
    auto dumps = Run(kCardsButton, 380, {370}, "1024x768");
    auto rows = Rows(Cards(dumps[370]));
    std::vector<int> sizes;
    for (auto& r : rows) sizes.push_back(r.first);
    EXPECT_EQ(sizes, (std::vector<int>{4, 4, 4, 4}));
    for (auto& r : rows) EXPECT_NEAR(r.second, 0, 0.3);
}

// Every card is at least 9 mm across on a 6-inch phone of the screen's shape: the pixels a world unit
// takes on the cards' plane come from two cards of a row, the card's side from its picture and the
// layout's scale.
TEST_F(TabletScenario, EveryCardIsAtLeastNineMillimetresOnASixInchPhone) {
    struct Case {
        const char* size;
        double layoutScale;
    } cases[] = {{"1280x720", 16.5 * 1.07}, {"1680x720", 16.5 * 1.07}, {"1024x768", 13.5 * 1.07}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        dir = ScratchDir("tablet-mm");
        auto dumps = Run(kCardsButton, 380, {370}, c.size);
        std::vector<Card> cards = Cards(dumps[370]);
        const Card *taxi = Named(cards, "Card_Taxi"), *jeep = Named(cards, "Card_Jeep");
        ASSERT_TRUE(taxi && jeep);
        double w = dumps[370]["screen"][0], h = dumps[370]["screen"][1];
        double pxPerUnit = (jeep->sx - taxi->sx) * w / (jeep->x - taxi->x);
        double cardPx = content::kCardSide * c.layoutScale * pxPerUnit;
        double screenHeightMm = 6 * 25.4 * h / std::hypot(w, h);
        EXPECT_GE(cardPx / h * screenHeightMm, 9.0) << cardPx << " px";
    }
}

TEST_F(TabletScenario, ATapOnACardClicksAndLoadsThatVehiclesPlayScene) {
    dir = ScratchDir("tablet-tap");
    auto first = Run(kCardsButton, 300, {290});
    std::vector<Card> cards = Cards(first[290]);
    const Card* fire = Named(cards, "Card_Fire_Truck");
    ASSERT_TRUE(fire);
    std::string script = std::string(kCardsButton) + TapAt(5, fire->sx, fire->sy);
    auto after = Run(script, 560, {550});
    long tapFrame = 300, clicks = 0, loadFrame = -1;
    for (auto& e : Events()) {
        if (e["ev"] == "audio" && e["clip"] == "Sounds/FX/click" && e["f"] == tapFrame) ++clicks;
        if (e["ev"] == "scene" && e["action"] == "loaded" && e["name"] == "Play_Town") loadFrame = e["f"];
        EXPECT_FALSE(e["ev"] == "log" && e["level"] == "error") << e.dump();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(loadFrame, tapFrame);
    const json* truck = nullptr;
    for (auto& o : after[550]["objects"]) {
        auto& c = o["components"];
        if (o["name"] == "Fire_Truck(Clone)" && std::find(c.begin(), c.end(), "Animal") != c.end())
            truck = &o;
    }
    ASSERT_TRUE(truck) << "the fire truck hides in its scene";
    // Taps on it until it is out of hiding (at most three): its siren first.
    double w = after[550]["screen"][0], h = after[550]["screen"][1];
    double x = (*truck)["screen"][0].get<double>() / w, y = (*truck)["screen"][1].get<double>() / h;
    Run(script + TapAt(9.5, x, y) + TapAt(9.9, x, y) + TapAt(10.3, x, y), 680, {670});
    std::string firstOwn;
    for (auto& e : Events())
        if (e["ev"] == "audio" && firstOwn.empty() &&
            e["clip"].get<std::string>().rfind("Sounds/Fire_Truck/", 0) == 0)
            firstOwn = e["clip"];
    EXPECT_EQ(firstOwn, "Sounds/Fire_Truck/Action_Fart/fire-car-sirene");
}

TEST_F(TabletScenario, ATapFarFromEveryCardDoesNothing) {
    dir = ScratchDir("tablet-miss");
    // The lower-left corner: more than 13.4 units from every card's centre.
    auto dumps = Run(std::string(kCardsButton) + TapAt(5, 0.03, 0.03), 420, {410});
    for (auto& e : Events()) {
        if (e["f"].get<long>() < 300) continue;
        EXPECT_FALSE(e["ev"] == "audio" && e["clip"] == "Sounds/FX/click") << e.dump();
        EXPECT_NE(e["ev"], "scene") << e.dump();
    }
    EXPECT_EQ(Cards(dumps[410]).size(), 16u) << "still on the tablet";
}

TEST_F(TabletScenario, ShowingTheTabletAgainFliesTheCardsInAgainWithNewJitter) {
    dir = ScratchDir("tablet-again");
    // Cards, back to the main screen, cards again.
    auto dumps = Run(std::string(kCardsButton) + "at 5 tap 0.0625 0.889\n" + "at 6.5 tap 0.255 0.37\n", 680,
                     {295, 422, 670});
    std::vector<Card> firstTime = Cards(dumps[295]), during = Cards(dumps[422]), again = Cards(dumps[670]);
    ASSERT_EQ(firstTime.size(), 16u);
    ASSERT_EQ(again.size(), 16u);
    ASSERT_EQ(during.size(), 16u);
    const Card* train = Named(during, "Card_Train");
    ASSERT_TRUE(train);
    EXPECT_GT(train->x, 30) << "back with the book";
    EXPECT_LT(train->y, -22);
    int moved = 0;
    for (const Card& c : again) {
        const Card* before = Named(firstTime, c.name);
        ASSERT_TRUE(before);
        EXPECT_NEAR(c.x, before->x, 0.7);
        moved += std::fabs(c.x - before->x) > 1e-3;
    }
    EXPECT_GT(moved, 12);
    std::vector<int> sizes;
    for (auto& r : Rows(again)) sizes.push_back(r.first);
    EXPECT_EQ(sizes, (std::vector<int>{5, 6, 5}));
}

// Settled, no card touches another card or the back button, and the book lies clear of the cards: the
// rectangles drawn on screen keep a gap of at least half a percent of the screen's height.
TEST(TabletLayout, CardsBackButtonAndBookKeepClearOfOneAnotherAtEveryShape) {
    using Box = std::array<double, 4>;
    auto box = [](const json& r) { return Box{r[0], r[1], r[2], r[3]}; };
    auto gap = [](const Box& a, const Box& b) {
        return std::max(std::max(b[0] - a[2], a[0] - b[2]), std::max(b[1] - a[3], a[1] - b[3]));
    };
    // Three draws of the cards' jitter and tilt at each shape.
    for (const char* size : {"1280x720", "1024x768", "2340x1080"})
        for (const char* seed : {"1", "2", "3"})
            // The cards settled, with the book turning as it is let go, and long after.
            for (auto& [frame, dump] :
                 DumpsAt(ScratchDir("tablet-clear"), size, kCardsButton, {300, 370, 600}, {"--seed", seed})) {
                SCOPED_TRACE(std::string(size) + " seed " + seed + " frame " + std::to_string(frame));
                const double minGap = 0.005 * dump["screen"][1].get<double>();
                std::map<std::string, Box> cards;
                Box back{}, book{};
                for (auto& o : dump["objects"]) {
                    if (!o["active"].get<bool>()) continue;
                    if (o["path"] == kCardScreen + "/Back") back = box(o["rect"]);
                    if (o["path"] == kCardScreen + "/Book") book = box(o["drawn"]);
                    if (o["name"].get<std::string>().rfind("Card_", 0) == 0)
                        cards[o["name"]] = box(o["drawn"]);
                }
                ASSERT_EQ(cards.size(), 16u);
                ASSERT_GT(back[2], back[0]);
                ASSERT_GT(book[2], book[0]);
                for (auto& [name, card] : cards) {
                    EXPECT_GE(gap(card, back), minGap) << name << " and the back button";
                    EXPECT_GE(gap(card, book), minGap) << name << " and the book";
                    for (auto& [other, second] : cards) {
                        if (name >= other) continue;
                        EXPECT_GE(gap(card, second), minGap) << name << " and " << other;
                    }
                }
            }
}

}  // namespace
