// Hide-and-seek through the runner, driven only by scripts made from dumps of earlier runs with the same
// seed: from a card on the tablet into each themed scene, every hidden vehicle tapped out of hiding (a
// sound of its own each), the in-game menu's next-scene control sliding in, no error on the way; found
// vehicles never more than a quarter hidden at three screen shapes; and a plate that falls on its face
// about its bottom edge and comes to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "tests/support/dump_script.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const char* kCardsButton = "at 2 tap 0.255 0.37\n";  // the main screen's cards button
const std::string kNext = "GUIController/GameMenu/Next";
// Turns the seconds used in scripts into the frame numbers that --frames, --dump and --screenshot
// take.
constexpr int kFps = 60;
// In seconds. The dump comes before the first tap, so the run that is dumped and the run that is
// tapped have the same input up to 9.0 s, and positions read from the first hold in the second.
constexpr double kSceneDumpAt = 9.0, kFirstTapAt = 9.5, kTapGap = 0.4;

bool Has(const json& o, const char* component) {
    for (auto& c : o["components"])
        if (c == component) return true;
    return false;
}

class HideSeekScenario : public ::testing::Test {
  protected:
    // Empty until the test sets it; that must happen before the first Run, because the script, the
    // event log and the dumps are all written below it.
    std::filesystem::path dir;

    // Runs for `seconds`, dumping at the given seconds (by frame), and returns the dumps.
    std::map<int, json> Run(const std::string& script, double seconds, const std::vector<double>& dumpsAt,
                            const std::vector<int>& shotsAt = {}) {
        std::vector<int> frames;
        for (double t : dumpsAt) frames.push_back(int(std::lround(t * kFps)));
        RunOutput run = RunScenario(
            dir,
            {.script = script, .frames = int(seconds * kFps), .dumps = frames, .shots = shotsAt, .seed = 5});
        std::map<int, json> out;
        for (int f : frames) out[f] = run.Dump(f);
        return out;
    }
    std::vector<json> Events(const std::string& ev) { return EventsOf(dir, ev); }
    // The tap on the tablet's card of vehicle, from a dump of the open tablet.
    std::string IntoSceneOf(const std::string& vehicle) {
        json tablet = Run(kCardsButton, 4.9, {4.8}).begin()->second;
        return std::string(kCardsButton) + TapOn(tablet, FindPathNamed(tablet, "Card_" + vehicle), 5);
    }
    static std::string FindPathNamed(const json& dump, const std::string& name) {
        for (auto& o : dump["objects"])
            if (o["name"] == name) return o["path"];
        return "";
    }
    static double Frac(const json& dump, const json& o, int axis) {
        return o["screen"][axis].get<double>() / dump["screen"][axis].get<double>();
    }
};

// Both names are bare: the test adds "Play_" to the scene, and "Card_" or "(Clone)" to the
// vehicle, to get the names seen in logs and dumps.
struct SceneCase {
    const char* scene;
    const char* vehicle;  // a card of the tablet that leads there
};

// Every hide-and-seek scene, each through a card that leads there.
const SceneCase kSceneCases[] = {{"Farm", "Tractor"},
                                 {"Building_Site", "Excavator"},
                                 {"Town", "Fire_Truck"},
                                 {"Harbour", "Train"},
                                 {"Sky", "Helicopter"}};

void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.scene << " (through the " << c.vehicle << " card)";
}

class EveryScene : public HideSeekScenario, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(EveryScene, TapsFindEveryHiddenVehicleAndTheNextSceneControlSlidesIn) {
    const SceneCase c = GetParam();
    dir = ScratchDir(std::string("hideseek-") + c.scene);
    std::string script = IntoSceneOf(c.vehicle);
    json scene = Run(script, kSceneDumpAt + 0.1, {kSceneDumpAt}).begin()->second;

    // Taken from the log of the run just made, before the tapping run below replaces it. Other
    // scenes may load on the way, so only the last one counts.
    std::vector<std::string> loaded;
    for (json& e : Events("scene"))
        if (e["action"] == "loaded") loaded.push_back(e["name"]);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), std::string("Play_") + c.scene);

    int plates = 0;
    // These point into scene, which has to stay alive and unchanged until the last loop over them.
    std::vector<const json*> vehicles;
    for (auto& o : scene["objects"]) {
        if (Has(o, "HidePlate")) ++plates;
        if (Has(o, "Animal") && o["active"].get<bool>()) vehicles.push_back(&o);
    }
    EXPECT_GE(plates, 1);
    ASSERT_GE(vehicles.size(), 1u);
    bool tabletVehicleHides = false;
    for (const json* v : vehicles) tabletVehicleHides |= (*v)["name"] == std::string(c.vehicle) + "(Clone)";
    EXPECT_TRUE(tabletVehicleHides) << "the card's vehicle is among the hidden";
    const json* next = FindObject(scene, kNext);
    ASSERT_TRUE(next);
    const double width = scene["screen"][0];
    // rect[0] is the left edge, so at or beyond the screen width nothing of the control shows.
    EXPECT_GE((*next)["rect"][0].get<double>(), width) << "the next-scene control waits off screen";

    // A hidden vehicle needs at most three taps: two small plates in front, then its own plate.
    double t = kFirstTapAt;
    // The taps of all vehicles form one sequence, 0.4 s apart. With two vehicles they fall at 9.5,
    // 9.9, 10.3, 10.7, 11.1 and 11.5 s; t is then 11.9, the run is judged at 14.4 s, and the
    // earlier dump is at 13.4 s.
    for (const json* v : vehicles)
        for (int k = 0; k < 3; ++k, t += kTapGap) script += TapAt(t, Frac(scene, *v, 0), Frac(scene, *v, 1));
    const double end = t + 2.5;
    std::map<int, json> after = Run(script, end + 0.1, {end - 1, end});

    for (const json* v : vehicles) {
        const std::string path = (*v)["path"];
        int own = 0;
        // Sounds made before the first tap do not count as a reaction.
        for (json& e : Events("audio")) own += e["object"] == path && e["t"].get<double>() >= kFirstTapAt;
        EXPECT_GE(own, 1) << path << " reacted";
    }
    for (json& e : Events("log")) EXPECT_NE(e["level"], "error") << e.dump();
    const json* nextBefore = FindObject(after.begin()->second, kNext);
    const json* nextAfter = FindObject(after.rbegin()->second, kNext);
    ASSERT_TRUE(nextBefore && nextAfter);
    const double x0 = (*nextBefore)["rect"][0], x1 = (*nextAfter)["rect"][0];
    EXPECT_LT(x1, width) << "the next-scene control is on screen";
    // Equality is allowed, as the control may already have stopped a second before the end.
    EXPECT_LE(x1, x0) << "and slid in from the right";
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, ::testing::ValuesIn(kSceneCases),
                         [](const auto& info) { return std::string(info.param.scene); });

using Box = std::array<double, 4>;

// Each vehicle of the dump (a root object with an Animal) with the screen box of its drawn parts and the
// drawing rank of its lowest part; what is drawn over that rank and overlaps the box hides some of it.
struct Drawn {
    Box box;
    std::tuple<int, int, double> rank;  // layer, order, nearer (drawn later when the rest is equal)
    size_t from, to;                    // its objects in the dump (a vehicle: itself and its parts)
};

double Frac(const json& dump, const json& o, int axis) {
    return o["screen"][axis].get<double>() / dump["screen"][axis].get<double>();
}

std::tuple<int, int, double> Rank(const json& o) {
    return {o["sorting"][0], o["sorting"][1], -o["world"][2].get<double>()};
}

// The share of a box that the given boxes cover, sampled on a 40 x 40 grid.
double Covered(const Box& b, const std::vector<Box>& over) {
    constexpr int kN = 40;
    int hit = 0;
    for (int i = 0; i < kN; ++i)
        for (int j = 0; j < kN; ++j) {
            const double x = b[0] + (i + 0.5) / kN * (b[2] - b[0]), y = b[1] + (j + 0.5) / kN * (b[3] - b[1]);
            for (const Box& o : over)
                if (x >= o[0] && x <= o[2] && y >= o[1] && y <= o[3]) {
                    ++hit;
                    break;
                }
        }
    return double(hit) / (kN * kN);
}

class FoundVehicles : public ::testing::TestWithParam<SceneCase> {};

// Every vehicle found: the scenery drawn over it (front grass, a road, a fallen plate, a tree) and the
// other found vehicles hide at most a quarter of each, at 16:9, 4:3 and 19.5:9.
TEST_P(FoundVehicles, AreNeverMoreThanAQuarterHidden) {
    const SceneCase c = GetParam();
    const std::vector<std::string> seed{"--seed", "9"};  // three vehicles in some scenes
    for (const char* size : {"1280x720", "1024x768", "2340x1080"}) {
        SCOPED_TRACE(size);
        const auto dir = ScratchDir(std::string("found-") + c.scene);
        json tablet = DumpsAt(dir, size, kCardsButton, {288}, seed)[288];
        std::string script = kCardsButton;
        for (auto& o : tablet["objects"])
            if (o["name"] == std::string("Card_") + c.vehicle) script += TapOn(tablet, o["path"], 5);
        json scene = DumpsAt(dir, size, script, {540}, seed)[540];
        double t = kFirstTapAt;
        // By position: two vehicles of a kind have the same path.
        for (auto& o : scene["objects"])
            if (Has(o, "Animal") && o["active"].get<bool>())
                for (int k = 0; k < 3; ++k, t += kTapGap)
                    script += TapAt(t, Frac(scene, o, 0), Frac(scene, o, 1));
        const int end = int((t + 4) * kFps);  // every action and the celebration over
        json dump = DumpsAt(dir, size, script, {end}, seed)[end];

        const json& objects = dump["objects"];
        std::vector<Drawn> vehicles;
        for (size_t i = 0; i < objects.size(); ++i) {
            if (!Has(objects[i], "Animal") || !objects[i]["active"].get<bool>()) continue;
            const std::string inside = objects[i]["path"].get<std::string>() + "/";
            Drawn v{{1e9, 1e9, -1e9, -1e9}, {1 << 30, 0, 0}, i, i + 1};
            for (size_t k = i; k < objects.size(); ++k) {
                const json& o = objects[k];
                if (k > i && o["path"].get<std::string>().rfind(inside, 0) != 0) break;
                v.to = k + 1;
                if (!o["active"].get<bool>() || !o.contains("drawn") || !o.contains("sorting")) continue;
                for (int a = 0; a < 4; ++a)
                    v.box[a] = a < 2 ? std::min(v.box[a], o["drawn"][a].get<double>())
                                     : std::max(v.box[a], o["drawn"][a].get<double>());
                v.rank = std::min(v.rank, Rank(o));
            }
            if (v.box[2] > v.box[0]) vehicles.push_back(v);
        }
        ASSERT_GE(vehicles.size(), 1u);
        for (const Drawn& v : vehicles) {
            std::vector<Box> over;
            for (size_t k = 0; k < objects.size(); ++k) {
                const json& o = objects[k];
                if ((k >= v.from && k < v.to) || !o["active"].get<bool>() || !o.contains("drawn") ||
                    !o.contains("sorting") || !(Rank(o) > v.rank))
                    continue;
                over.push_back({o["drawn"][0], o["drawn"][1], o["drawn"][2], o["drawn"][3]});
            }
            EXPECT_LE(Covered(v.box, over), 0.25) << objects[v.from]["path"];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, FoundVehicles, ::testing::ValuesIn(kSceneCases),
                         [](const auto& info) { return std::string(info.param.scene); });

// The last hidden vehicle found is celebrated at once: the tune, a spoken praise a moment later, confetti
// over the screen for a few seconds and every vehicle found before it doing its action again.
TEST(HideSeekCelebration, TheLastVehicleFoundBringsATunePraiseConfettiAndTheOthersAct) {
    const auto dir = ScratchDir("found-party");
    // The first of a few seeds that hides more than one vehicle.
    std::vector<std::string> run;
    std::string script;
    json scene;
    std::vector<const json*> found;
    for (const char* seed : {"9", "4", "11", "12", "13"}) {
        run = {"--seed", seed, "--events", (dir / "e.jsonl").string()};
        json tablet = DumpsAt(dir, "1280x720", kCardsButton, {288}, run)[288];
        script = kCardsButton;
        for (auto& o : tablet["objects"])
            if (o["name"] == "Card_Excavator") script += TapOn(tablet, o["path"], 5);
        found.clear();
        scene = DumpsAt(dir, "1280x720", script, {540}, run)[540];
        for (auto& o : scene["objects"])
            if (Has(o, "Animal") && o["active"].get<bool>()) found.push_back(&o);
        if (found.size() >= 2) break;
    }
    ASSERT_GE(found.size(), 2u) << "a scene with vehicles found before the last";
    // The last one a while after the others, whose actions are over by then.
    double t = kFirstTapAt;
    std::vector<std::string> vehicles;
    for (const json* o : found) {
        if (o == found.back()) t += 4;
        vehicles.push_back((*o)["path"]);
        for (int k = 0; k < 3; ++k, t += 0.5) script += TapAt(t, Frac(scene, *o, 0), Frac(scene, *o, 1));
    }
    auto confetti = [](const json& dump) {
        int n = 0;
        for (const json& o : dump["objects"]) n += o["name"] == "Confetti" && o["active"].get<bool>();
        return n;
    };
    // The tune's frame, from a first run to its end.
    const int end = int((t + 4) * kFps);
    DumpsAt(dir, "1280x720", script, {end}, run);
    int party = -1;
    for (json& e : ReadEvents(dir / "e.jsonl"))
        if (e["ev"] == "audio" && e["clip"] == "Sounds/FX/CheerTune") party = party < 0 ? int(e["f"]) : -2;
    ASSERT_GE(party, 0) << "one tune";
    auto dumps = DumpsAt(dir, "1280x720", script, {party + kFps, end}, run);
    EXPECT_GE(confetti(dumps[party + kFps]), 5) << "across the screen";
    EXPECT_EQ(confetti(dumps[end]), 0) << "gone after the celebration";
    int praise = 0;
    std::map<std::string, int> acted;
    for (json& e : ReadEvents(dir / "e.jsonl")) {
        if (e["ev"] != "audio" || e["f"] != party) continue;
        const std::string clip = e["clip"];
        praise += clip.rfind("Sounds/Praise/PRAISE_", 0) == 0 && e.value("delay", 0.0) > 0;
        ++acted[e["object"]];
    }
    if (VROOM_WITH_VOICES) {
        EXPECT_EQ(praise, 1);
    }
    for (size_t i = 0; i + 1 < vehicles.size(); ++i) EXPECT_GE(acted[vehicles[i]], 1) << vehicles[i];
}

TEST_F(HideSeekScenario, ATappedPlateTurnsAboutItsBottomEdgeAndComesToRest) {
    dir = ScratchDir("hideseek-fall");
    std::string script = IntoSceneOf("Tractor");
    json scene = Run(script, kSceneDumpAt + 0.1, {kSceneDumpAt}).begin()->second;
    const json* tractor = nullptr;
    for (auto& o : scene["objects"])
        if (o["name"] == "Tractor(Clone)" && Has(o, "Animal")) tractor = &o;
    ASSERT_TRUE(tractor);
    script += TapAt(kFirstTapAt, Frac(scene, *tractor, 0), Frac(scene, *tractor, 1));
    // Every frame for two and a half seconds after the tap; pictures of the first second.
    const int tapFrame = int(kFirstTapAt * kFps);
    std::vector<double> at;
    // Frames 570 to 720, both included, make 151 dumps; Run turns each time back into its frame.
    // The run itself goes on to about frame 726.
    for (int f = tapFrame; f <= tapFrame + 150; ++f) at.push_back(double(f) / kFps);
    std::vector<int> shots{tapFrame, tapFrame + 20, tapFrame + 40, tapFrame + 60};
    std::map<int, json> d = Run(script, kFirstTapAt + 2.6, at, shots);
    for (int f : shots)
        EXPECT_TRUE(std::filesystem::exists(dir / ("shot" + std::to_string(f) + ".png"))) << f;

    // The plate that fell: the one whose body moved. Its picture's foot is its hinge.
    auto world = [](const json& dump, const std::string& path) {
        const json* o = FindObject(dump, path);
        return o ? std::array<double, 3>{(*o)["world"][0], (*o)["world"][1], (*o)["world"][2]}
                 : std::array<double, 3>{0, 0, 0};
    };
    const json& first = d.begin()->second;
    const json& last = d.rbegin()->second;
    std::string body;
    for (auto& o : first["objects"])
        if (o["name"] == "Body" && std::fabs(world(last, o["path"])[2] - o["world"][2].get<double>()) > 0.5)
            body = o["path"];
    ASSERT_FALSE(body.empty()) << "a plate fell";
    const std::string foot = body + "/Art";
    // Distance from the body's own point to its foot. It stays constant only while the two move as
    // one rigid piece, which, with the foot held still, leaves turning about the foot as the only
    // motion.
    auto dist = [&](const json& dump) {
        auto b = world(dump, body), h = world(dump, foot);
        return std::hypot(b[0] - h[0], b[1] - h[1], b[2] - h[2]);
    };
    const auto hinge = world(first, foot);
    const double radius = dist(first);
    for (auto& [f, dump] : d) {
        SCOPED_TRACE(f);
        auto h = world(dump, foot);
        EXPECT_NEAR(h[1], hinge[1], 1e-3) << "the bottom edge stays where it stood";
        EXPECT_NEAR(h[2], hinge[2], 1e-3);
        EXPECT_NEAR(dist(dump), radius, 1e-3) << "it turns about that edge";
    }
    auto lying = world(last, body);
    EXPECT_NEAR(lying[1], hinge[1], 0.05) << "lying flat";
    // Smaller z is nearer the viewer. Half the radius is a loose bound that rules out a plate
    // fallen backwards, which would end at a larger z than its hinge.
    EXPECT_LT(lying[2], hinge[2] - 0.5 * radius) << "on its face, towards the viewer";
    // The last half second, frames 690 to 720, is compared with the final pose, so the plate has
    // two seconds from the tap to fall and settle.
    for (int f = tapFrame + 120; f <= tapFrame + 150; ++f) {
        auto p = world(d[f], body);
        EXPECT_NEAR(p[1], lying[1], 1e-3) << "at rest by frame " << f;
        EXPECT_NEAR(p[2], lying[2], 1e-3);
    }
}

}  // namespace
