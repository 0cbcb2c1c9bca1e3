// The vehicle characters in their play scenes, driven only by scripts: a card opens the scene, where the
// vehicle is an Animal; taps make it act with a sound of its own action folders, the emergency vehicles'
// special clip first.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

struct Point {
    double x, y;  // fractions of the screen, from the lower left
};

// Where the card of vehicle lies on the opened card screen, from a dump of it.
std::optional<Point> CardOf(const std::string& vehicle, const std::filesystem::path& dir) {
    RunOutput cards = RunScenario(dir, {.script = "at 2 tap 0.255 0.37\n",
                                        .frames = 400,
                                        .dumps = {390},
                                        .expectExit0 = false});  // the cards button
    if (cards.result.exitCode != 0 || !cards.dumps.count(390)) return std::nullopt;
    const json& dump = cards.dumps.at(390);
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
        char into[128];
        std::snprintf(into, sizeof into, "at 2 tap 0.255 0.37\nat 6.5 tap %.4f %.4f\n", card->x, card->y);
        auto run = [&](const std::string& script, int frames) {
            return RunScenario(dir, {.script = script, .frames = frames, .dumps = {580}}).Dump(580);
        };
        json dump = run(into, 590);
        bool loaded = false;
        for (auto& e : ReadEvents(dir / "e.jsonl"))
            loaded |= e["ev"] == "scene" && e["action"] == "loaded" &&
                      e["name"].get<std::string>().rfind("Play_", 0) == 0;
        ASSERT_TRUE(loaded);
        const json* animal = nullptr;
        for (auto& o : dump["objects"])
            if (o["name"] == std::string(vehicle) + "(Clone)")
                for (auto& c : o["components"])
                    if (c == "Animal") animal = &o;
        ASSERT_TRUE(animal) << "the play scene hides the vehicle as an Animal";
        const std::string path = (*animal)["path"];
        char tap[64];
        std::snprintf(tap, sizeof tap, " tap %.4f %.4f\n",
                      (*animal)["screen"][0].get<double>() / dump["screen"][0].get<double>(),
                      (*animal)["screen"][1].get<double>() / dump["screen"][1].get<double>());
        // Its own sounds, from its own voice.
        const std::string folder = std::string("Sounds/") + vehicle + "/";
        auto own = [&] {
            std::vector<Played> out;
            for (auto& e : ReadEvents(dir / "e.jsonl")) {
                if (e["ev"] == "audio" && e["object"] == path) out.push_back({e["clip"], e["f"]});
                EXPECT_FALSE(e["ev"] == "log" && e["level"] == "error") << e.dump();
            }
            return out;
        };
        // At most three taps bring it out of hiding (two small plates, then its own); the one that does
        // makes it act.
        run(std::string(into) + "at 10" + tap + "at 10.4" + tap + "at 10.8" + tap, 700);
        std::vector<Played> first = own();
        ASSERT_FALSE(first.empty());
        const long out = first[0].frame;
        ASSERT_TRUE(out == 600 || out == 624 || out == 648) << out;
        // The taps up to that one, then one more on the vehicle itself.
        std::string script = into;
        for (long f = 600; f <= out; f += 24) script += "at " + std::to_string(f / 60.0) + tap;
        run(script + "at 12.5" + tap, 840);
        std::vector<Played> played = own();
        ASSERT_EQ(played.size(), 2u) << "one sound for coming out, one for the tap";
        EXPECT_EQ(played[0].frame, out);
        EXPECT_EQ(played[1].frame, 750);
        const std::regex action(folder + "Action_(Fart|Jump)/[^/]+");
        for (auto& p : played) EXPECT_TRUE(std::regex_match(p.clip, action)) << p.clip;
        if (std::string(vehicle) == "Fire_Truck") {
            EXPECT_EQ(played[0].clip, folder + "Action_Fart/fire-car-sirene");
        }
    }
}

// The character gallery runs all four animations of all sixteen without a warning, every character on screen.
TEST(VehicleScenario, TheCharacterGalleryPlaysEveryAnimationCleanly) {
    auto dir = ScratchDir("vehicle-gallery");
    RunOutput run = RunScenario(dir, {.frames = 560, .dumps = {200}, .scene = "VehicleCharacters"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.stderrText;
    for (auto& e : ReadEvents(dir / "e.jsonl"))
        EXPECT_FALSE(e["ev"] == "log" && (e["level"] == "error" || e["level"] == "warning")) << e.dump();
    json dump = run.Dump(200);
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
