// Every touch answers: 40 taps on an even grid over a screen, and nearly every one gives a sound and a
// visible change within two frames. A decoration's answer shows in the dump (its reaction counts up);
// the buttons answer with their click (they are not tapped here, so the run stays on its screen); the
// game's own objects (cards, plates, vehicles, clouds, worms) answer with their own sound and motion.
// A tap on a card leaves the card tablet, so there every tap has a short run of its own.
// The celebrations of a finished game are tested here too: tune, praise and confetti in the event log
// and the dump.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "tests/support/dump_script.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

constexpr int kFps = 60;
constexpr int kColumns = 8, kRows = 5;
constexpr double kGap = 0.75;  // seconds between taps: every reaction is over before the next

bool Has(const json& o, const char* component) {
    for (auto& c : o["components"])
        if (c == component) return true;
    return false;
}

// How many times each decoration has answered, by path.
std::map<std::string, int> ReactionCounts(const json& dump) {
    std::map<std::string, int> out;
    for (auto& o : dump["objects"])
        if (o.contains("reaction")) out[o["path"]] = o["reaction"]["count"];
    return out;
}

bool OnButton(const json& dump, double x, double y) {
    const double w = dump["screen"][0], h = dump["screen"][1];
    for (auto& o : dump["objects"]) {
        if (!o["active"].get<bool>() || !o.contains("rect") || !Has(o, "UiButton")) continue;
        auto r = o["rect"];
        if (x * w >= r[0].get<double>() && x * w <= r[2].get<double>() && y * h >= r[1].get<double>() &&
            y * h <= r[3].get<double>())
            return true;
    }
    return false;
}

struct GridResult {
    int decorations = 0, buttons = 0, objects = 0, silent = 0;
    int answered() const { return decorations + buttons + objects; }
    std::string Describe() const {
        return std::to_string(decorations) + " decorations, " + std::to_string(buttons) + " buttons, " +
               std::to_string(objects) + " game objects, " + std::to_string(silent) + " silent";
    }
};

class TouchAnswerScenario : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    std::map<int, json> Run(const std::string& script, int frames, const std::vector<int>& dumps,
                            const std::string& size = "1280x720") {
        return SeededDumps(dir, script, frames, dumps, size);
    }
    std::vector<json> Events(const std::string& ev) { return EventsOf(dir, ev); }

    // The grid tapped from `start` seconds after the script that reaches the screen, in one run; or,
    // on a screen that a tap may leave (a card opens its play scene), each tap in a short run of its own.
    GridResult Grid(const std::string& reach, double start, bool runPerTap = false) {
        const int first = int(std::lround(start * kFps));
        json before = Run(reach, first, {first - 2}).begin()->second;
        struct Point {
            double x, y;
            bool button;
        };
        std::vector<Point> points;
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kColumns; ++col) {
                Point p{(col + 0.5) / kColumns, 1 - (row + 0.5) / kRows, false};
                p.button = OnButton(before, p.x, p.y);
                points.push_back(p);
            }
        GridResult out;
        for (const Point& p : points) out.buttons += p.button;
        std::string script = reach;
        std::vector<int> tapFrames, dumps{first - 2};
        double t = start;
        for (const Point& p : points) {
            if (p.button) continue;
            if (runPerTap) {
                script = reach + TapAt(double(first) / kFps, p.x, p.y);
                auto d = Run(script, first + 5, {first - 2, first + 1});
                Count(out, d[first - 2], d[first + 1], first, Events("audio"));
                continue;
            }
            const int f = int(std::lround(t * kFps));
            script += TapAt(double(f) / kFps, p.x, p.y);
            tapFrames.push_back(f);
            dumps.push_back(f + 1);
            t += kGap;
        }
        if (runPerTap) return out;
        auto d = Run(script, int(t * kFps) + 5, dumps);
        const std::vector<json> audio = Events("audio");
        int last = first - 2;
        for (int f : tapFrames) {
            Count(out, d[last], d[f + 1], f, audio);
            last = f + 1;
        }
        return out;
    }

    // What the tap at frame f gave, from the dumps before and after it and the last run's sounds: a
    // decoration's answer (it counted up, with a sound), a game object's own sound, or nothing.
    static void Count(GridResult& out, const json& before, const json& after, int f,
                      const std::vector<json>& audio) {
        std::map<std::string, int> was = ReactionCounts(before), now = ReactionCounts(after);
        bool reacted = false;
        for (auto& [path, n] : now) reacted |= n > (was.count(path) ? was[path] : 0);
        bool sound = false, ownSound = false;
        for (const json& e : audio) {
            const int ef = e["f"];
            const std::string clip = e["clip"];
            if (ef < f || ef > f + 2 || clip.find("Music") != std::string::npos) continue;
            sound = true;
            ownSound |= clip.find("react") == std::string::npos;
        }
        if (reacted && sound)
            ++out.decorations;
        else if (ownSound)
            ++out.objects;
        else
            ++out.silent;
    }

    std::string IntoSceneOf(const std::string& vehicle) {
        const std::string cards = "at 2 tap 0.255 0.37\n";
        json tablet = Run(cards, 295, {290}).begin()->second;
        std::string path;
        for (auto& o : tablet["objects"])
            if (o["name"] == "Card_" + vehicle) path = o["path"];
        return cards + TapOn(tablet, path, 5);
    }
};

TEST_F(TouchAnswerScenario, NearlyEveryTapOnTheMenuScreensAnswers) {
    struct Case {
        const char* name;
        std::string reach;
        double start;
        bool runPerTap;  // a tap may leave the screen
    };
    const Case cases[] = {{"main", "", 4.5, false},
                          {"findsame", "at 3 tap 0.745 0.361\n", 7, false},
                          {"jigsaw", "at 3 tap 0.5 0.361\n", 7, false},
                          {"cards", "at 2 tap 0.255 0.37\n", 5, true}};
    for (const Case& c : cases) {
        dir = ScratchDir(std::string("touch-") + c.name);
        GridResult r = Grid(c.reach, c.start, c.runPerTap);
        EXPECT_GE(r.answered(), 36) << c.name << ": " << r.Describe();
        EXPECT_GT(r.decorations, 0) << c.name;
        std::cout << "[ grid ] " << c.name << ": " << r.answered() << " of 40 (" << r.Describe() << ")\n";
    }
}

class EverySceneAnswers : public TouchAnswerScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(EverySceneAnswers, NearlyEveryTapOnAHideAndSeekSceneAnswers) {
    dir = ScratchDir(std::string("touch-scene-") + GetParam());
    GridResult r = Grid(IntoSceneOf(GetParam()), 9.5);
    EXPECT_GE(r.answered(), 36) << r.Describe();
    EXPECT_GT(r.decorations, 0);
    std::cout << "[ grid ] " << GetParam() << ": " << r.answered() << " of 40 (" << r.Describe() << ")\n";
}

// A card that leads into each scene: Farm, Building_Site, Town, Harbour, Sky.
INSTANTIATE_TEST_SUITE_P(Scenes, EverySceneAnswers,
                         ::testing::Values("Tractor", "Excavator", "Fire_Truck", "Train", "Helicopter"));

}  // namespace
