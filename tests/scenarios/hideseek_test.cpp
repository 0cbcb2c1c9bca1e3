// Hide-and-seek through the runner, driven only by scripts made from dumps of earlier runs with the same
// seed: from a card on the tablet into each themed scene, every hidden vehicle tapped out of hiding (a
// sound of its own each), the in-game menu's next-scene control sliding in, no error on the way; and a
// plate that falls on its face about its bottom edge and comes to rest.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/support/dump_script.hpp"
#include "tests/support/runner.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const char* kCardsButton = "at 2 tap 0.255 0.37\n";  // the main screen's cards button
const std::string kNext = "GUIController/GameMenu/Next";
constexpr int kFps = 60;
constexpr double kSceneDumpAt = 9.0, kFirstTapAt = 9.5, kTapGap = 0.4;

bool Has(const json& o, const char* component) {
    for (auto& c : o["components"])
        if (c == component) return true;
    return false;
}

class HideSeekScenario : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    // Runs for `seconds`, dumping at the given seconds (by frame), and returns the dumps.
    std::map<int, json> Run(const std::string& script, double seconds, const std::vector<double>& dumpsAt,
                            const std::vector<int>& shotsAt = {}) {
        WriteText(dir / "s.txt", script);
        std::vector<std::string> args{"--headless",
                                      "--frames",
                                      std::to_string(int(seconds * kFps)),
                                      "--seed",
                                      "5",
                                      "--script",
                                      (dir / "s.txt").string(),
                                      "--events",
                                      (dir / "e.jsonl").string()};
        std::vector<int> frames;
        for (double t : dumpsAt) frames.push_back(int(std::lround(t * kFps)));
        for (int f : frames)
            args.insert(args.end(), {"--dump", std::to_string(f) + ":" +
                                                   (dir / ("d" + std::to_string(f) + ".json")).string()});
        for (int f : shotsAt)
            args.insert(args.end(),
                        {"--screenshot",
                         std::to_string(f) + ":" + (dir / ("shot" + std::to_string(f) + ".png")).string()});
        RunResult r = RunVroom(args, dir);
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        std::map<int, json> out;
        for (int f : frames) {
            auto p = dir / ("d" + std::to_string(f) + ".json");
            out[f] = std::filesystem::exists(p) ? json::parse(ReadText(p)) : json::object();
        }
        return out;
    }
    std::vector<json> Events(const std::string& ev) {
        std::vector<json> out;
        for (json& e : ReadEvents(dir / "e.jsonl"))
            if (e["ev"] == ev) out.push_back(e);
        return out;
    }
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

struct SceneCase {
    const char* scene;
    const char* vehicle;  // a card of the tablet that leads there
};

void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.scene << " (through the " << c.vehicle << " card)";
}

class EveryScene : public HideSeekScenario, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(EveryScene, TapsFindEveryHiddenVehicleAndTheNextSceneControlSlidesIn) {
    const SceneCase c = GetParam();
    dir = ScratchDir(std::string("hideseek-") + c.scene);
    std::string script = IntoSceneOf(c.vehicle);
    json scene = Run(script, kSceneDumpAt + 0.1, {kSceneDumpAt}).begin()->second;

    std::vector<std::string> loaded;
    for (json& e : Events("scene"))
        if (e["action"] == "loaded") loaded.push_back(e["name"]);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), std::string("Play_") + c.scene);

    int plates = 0;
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
    EXPECT_GE((*next)["rect"][0].get<double>(), width) << "the next-scene control waits off screen";

    // A hidden vehicle needs at most three taps: two small plates in front, then its own plate.
    double t = kFirstTapAt;
    for (const json* v : vehicles)
        for (int k = 0; k < 3; ++k, t += kTapGap) script += TapAt(t, Frac(scene, *v, 0), Frac(scene, *v, 1));
    const double end = t + 2.5;
    std::map<int, json> after = Run(script, end + 0.1, {end - 1, end});

    for (const json* v : vehicles) {
        const std::string path = (*v)["path"];
        int own = 0;
        for (json& e : Events("audio")) own += e["object"] == path && e["t"].get<double>() >= kFirstTapAt;
        EXPECT_GE(own, 1) << path << " reacted";
    }
    for (json& e : Events("log")) EXPECT_NE(e["level"], "error") << e.dump();
    const json* nextBefore = FindObject(after.begin()->second, kNext);
    const json* nextAfter = FindObject(after.rbegin()->second, kNext);
    ASSERT_TRUE(nextBefore && nextAfter);
    const double x0 = (*nextBefore)["rect"][0], x1 = (*nextAfter)["rect"][0];
    EXPECT_LT(x1, width) << "the next-scene control is on screen";
    EXPECT_LE(x1, x0) << "and slid in from the right";
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene,
                         ::testing::Values(SceneCase{"Farm", "Tractor"},
                                           SceneCase{"Building_Site", "Excavator"},
                                           SceneCase{"Town", "Fire_Truck"}, SceneCase{"Harbour", "Train"},
                                           SceneCase{"Sky", "Helicopter"}),
                         [](const auto& info) { return std::string(info.param.scene); });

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
    EXPECT_LT(lying[2], hinge[2] - 0.5 * radius) << "on its face, towards the viewer";
    for (int f = tapFrame + 120; f <= tapFrame + 150; ++f) {
        auto p = world(d[f], body);
        EXPECT_NEAR(p[1], lying[1], 1e-3) << "at rest by frame " << f;
        EXPECT_NEAR(p[2], lying[2], 1e-3);
    }
}

}  // namespace
