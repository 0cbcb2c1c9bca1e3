// The vehicle characters in their play scenes, driven only by scripts: a card opens the scene, where the
// vehicle is an Animal; taps make it act with a sound of its own action folders, the emergency vehicles'
// special clip first.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "tests/support/runner.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

struct Point {
    double x, y;  // fractions of the screen, from the lower left
};

// Where the card of vehicle lies on the opened card screen, from a dump of it.
std::optional<Point> CardOf(const std::string& vehicle, const std::filesystem::path& dir) {
    WriteText(dir / "cards.txt", "at 2 tap 0.255 0.37\n");  // the cards button
    auto r = RunVroom({"--headless", "--frames", "400", "--script", (dir / "cards.txt").string(), "--prefs",
                       (dir / "p0.json").string(), "--dump", "390:" + (dir / "cards.json").string()},
                      dir);
    if (r.exitCode != 0) return std::nullopt;
    json dump = json::parse(ReadText(dir / "cards.json"));
    double w = dump["screen"][0], h = dump["screen"][1];
    for (auto& o : dump["objects"]) {
        const std::string name = o["name"];
        bool card = name.find(vehicle) != std::string::npos &&
                    (name.rfind("Card", 0) == 0 || std::find(o["components"].begin(), o["components"].end(),
                                                             "CardData") != o["components"].end());
        if (card && o["active"] && o["screen"].is_array())
            return Point{o["screen"][0].get<double>() / w, o["screen"][1].get<double>() / h};
    }
    return std::nullopt;
}

struct Played {
    std::string clip;
    long frame;
};

TEST(VehicleScenario, ACardOpensItsVehicleWhoseTapsSoundTheSireneFirstThenItsFolders) {
    for (const char* vehicle : {"Fire_Truck", "Tractor"}) {
        SCOPED_TRACE(vehicle);
        auto dir = ScratchDir(std::string("vehicle-") + vehicle);
        auto card = CardOf(vehicle, dir);
        ASSERT_TRUE(card) << "no card of " << vehicle << " on the card screen";
        char script[256];
        std::snprintf(script, sizeof script,
                      "at 2 tap 0.255 0.37\n"
                      "at 6.5 tap %.4f %.4f\n"
                      "at 10 tap 0.5 0.36\n"
                      "at 12.5 tap 0.5 0.36\n",
                      card->x, card->y);
        WriteText(dir / "s.txt", script);
        auto r = RunVroom({"--headless", "--frames", "840", "--script", (dir / "s.txt").string(), "--prefs",
                           (dir / "p.json").string(), "--events", (dir / "e.jsonl").string(), "--dump",
                           "580:" + (dir / "play.json").string()},
                          dir);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        bool loaded = false;
        std::vector<Played> own;  // the vehicle's own sounds after the taps in its scene
        const std::string folder = std::string("Sounds/") + vehicle + "/";
        for (auto& e : ReadEvents(dir / "e.jsonl")) {
            if (e["ev"] == "scene" && e["action"] == "loaded" && e["name"] == std::string("Play_") + vehicle)
                loaded = true;
            if (e["ev"] == "audio" && e["clip"].get<std::string>().rfind(folder, 0) == 0)
                own.push_back({e["clip"], e["f"]});
            EXPECT_FALSE(e["ev"] == "log" && e["level"] == "error") << e.dump();
        }
        ASSERT_TRUE(loaded);
        json dump = json::parse(ReadText(dir / "play.json"));
        bool animal = false;
        for (auto& o : dump["objects"])
            if (o["name"] == std::string(vehicle) + "(Clone)")
                for (auto& c : o["components"]) animal = animal || c == "Animal";
        EXPECT_TRUE(animal) << "the play scene shows the vehicle as an Animal";

        ASSERT_EQ(own.size(), 2u) << "one sound a tap";
        EXPECT_EQ(own[0].frame, 600);
        EXPECT_EQ(own[1].frame, 750);
        const std::regex action(folder + "Action_(Fart|Jump)/[^/]+");
        for (auto& p : own) EXPECT_TRUE(std::regex_match(p.clip, action)) << p.clip;
        if (std::string(vehicle) == "Fire_Truck") {
            EXPECT_EQ(own[0].clip, folder + "Action_Fart/fire-car-sirene");
        }
    }
}

// The character gallery runs all four animations of all sixteen without a warning, every character on screen.
TEST(VehicleScenario, TheCharacterGalleryPlaysEveryAnimationCleanly) {
    auto dir = ScratchDir("vehicle-gallery");
    auto r = RunVroom({"--headless", "--scene", "VehicleCharacters", "--frames", "560", "--events",
                       (dir / "e.jsonl").string(), "--dump", "200:" + (dir / "d.json").string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        EXPECT_FALSE(e["ev"] == "log" && (e["level"] == "error" || e["level"] == "warning")) << e.dump();
    json dump = json::parse(ReadText(dir / "d.json"));
    int characters = 0;
    for (auto& o : dump["objects"]) {
        if (std::find(o["components"].begin(), o["components"].end(), "Animal") == o["components"].end())
            continue;
        ++characters;
        ASSERT_TRUE(o["screen"].is_array()) << o["path"];
        EXPECT_TRUE(o["screen"][0] > 0 && o["screen"][0] < 1280 && o["screen"][1] > 0 && o["screen"][1] < 720)
            << o["path"];
    }
    EXPECT_EQ(characters, 16);
}

}  // namespace
