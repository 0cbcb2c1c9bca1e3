// The jigsaw, driven only by scripts: open it from the main screen, start, uncover every piece, see the
// finished card celebrate and bubbles rise, pop one, and step through the vehicles. The pieces and
// bubbles are seen by the jigsaw's own camera, so tap positions are projected through it from a dump of
// an earlier run with the same seed and the same input up to the dumped frame.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "tests/support/runner.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const std::string kJigsaw = "GameController/MainMenuLevel(Clone)/JigsawScreen";
const std::string kOpenAndStart = "at 3 tap 0.5 0.361\nat 4.5 tap 0.5 0.157\n";

std::string At(double t, double x, double y) {
    std::ostringstream s;
    s << "at " << t << " tap " << std::clamp(x, 0.01, 0.99) << " " << std::clamp(y, 0.01, 0.99) << "\n";
    return s.str();
}

const json* Find(const json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// A world point on screen (fractions) through the jigsaw's camera: perspective, 60 degrees high.
std::pair<double, double> Project(const json& dump, const json& world) {
    const json* cam = Find(dump, kJigsaw + "/JigsawWorld/JigsawCamera");
    if (!cam) return {-1, -1};
    double w = dump["screen"][0], h = dump["screen"][1];
    double th = std::tan(30.0 * 3.14159265358979 / 180);
    double dz = world[2].get<double>() - (*cam)["world"][2].get<double>();
    double x = 0.5 + (world[0].get<double>() - (*cam)["world"][0].get<double>()) / (dz * th * w / h) / 2;
    double y = 0.5 + (world[1].get<double>() - (*cam)["world"][1].get<double>()) / (dz * th) / 2;
    return {x, y};
}

std::vector<const json*> WithComponent(const json& dump, const std::string& component,
                                       bool activeOnly = true) {
    std::vector<const json*> out;
    for (auto& o : dump["objects"]) {
        bool has = false;
        for (auto& c : o["components"]) has = has || c == component;
        if (has && (!activeOnly || o["active"].get<bool>())) out.push_back(&o);
    }
    return out;
}

std::vector<json> Events(const std::filesystem::path& file) {
    std::vector<json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(json::parse(line));
    return out;
}

// Times of audio events whose clip contains name.
std::vector<double> Played(const std::vector<json>& events, const std::string& name) {
    std::vector<double> out;
    for (auto& e : events)
        if (e["ev"] == "audio" && e["clip"].get<std::string>().find(name) != std::string::npos)
            out.push_back(e["t"].get<double>());
    return out;
}

class JigsawScenario : public ::testing::Test {
  protected:
    std::filesystem::path dir = ScratchDir("jigsaw");

    json Run(const std::string& script, int frames, int dumpFrame, std::vector<std::string> extra = {}) {
        WriteText(dir / "s.txt", script);
        std::vector<std::string> args{"--headless",
                                      "--frames",
                                      std::to_string(frames),
                                      "--seed",
                                      "21",
                                      "--script",
                                      (dir / "s.txt").string(),
                                      "--prefs",
                                      (dir / "prefs.json").string(),
                                      "--events",
                                      (dir / "e.jsonl").string(),
                                      "--dump",
                                      std::to_string(dumpFrame) + ":" + (dir / "d.json").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::filesystem::remove(dir / "d.json");
        RunResult r = RunVroom(args, dir);
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        if (!std::filesystem::exists(dir / "d.json")) return json::object();
        return json::parse(ReadText(dir / "d.json"));
    }
    // Taps on every covered piece of dump, 0.3 s apart from t.
    std::string TapCovered(const json& dump, double& t) {
        std::string s;
        for (const json* p : WithComponent(dump, "PuzzlePart"))
            if (!(*p).value("uncovered", false)) {
                auto [x, y] = Project(dump, (*p)["world"]);
                s += At(t, x, y);
                t += 0.3;
            }
        return s;
    }
};

TEST_F(JigsawScenario, EveryPieceUncoveredFinishesTheCardAndItsBubblesPop) {
    // A tap one second after the start comes before taps are allowed: nothing turns over.
    std::string script = kOpenAndStart + "at 5.5 tap 0.3 0.3\n";
    json scattered = Run(script, 400, 395);
    auto pieces = WithComponent(scattered, "PuzzlePart");
    ASSERT_TRUE(pieces.size() == 4 || pieces.size() == 9 || pieces.size() == 16) << pieces.size();
    for (const json* p : pieces) EXPECT_FALSE((*p).value("uncovered", true));
    EXPECT_TRUE(Played(Events(dir / "e.jsonl"), "PieceTurn").empty());

    double t = 7;
    script += TapCovered(scattered, t);
    const double lastTap = t - 0.3;
    const int endFrame = static_cast<int>((lastTap + 4) * 60);
    json finished = Run(script, endFrame + 5, endFrame);
    for (const json* p : WithComponent(finished, "PuzzlePart")) EXPECT_TRUE((*p).value("uncovered", false));
    auto events = Events(dir / "e.jsonl");
    EXPECT_EQ(Played(events, "PieceTurn").size(), pieces.size());
    auto built = Played(events, "PuzzleBuilded");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_NEAR(built[0] - lastTap, 1.3, 0.05);  // 1.3 s after the last new piece
    const json* level = Find(finished, kJigsaw + "/JigsawWorld");
    ASSERT_TRUE(level);
    EXPECT_TRUE((*level)["finished"].get<bool>());
    auto bubbles = WithComponent(finished, "Particle");
    ASSERT_FALSE(bubbles.empty());

    // A tap on a bubble pops it: a pop sound, and no piece turns over again.
    auto [x, y] = Project(finished, (*bubbles.front())["world"]);
    const double tapAt = (endFrame + 1) / 60.0;
    Run(script + At(tapAt, x, y), endFrame + 30, endFrame + 29);
    events = Events(dir / "e.jsonl");
    int popsAfter = 0;
    for (double when : Played(events, "pops")) popsAfter += when >= tapAt;
    EXPECT_GE(popsAfter, 1);
    EXPECT_EQ(Played(events, "PieceTurn").size(), pieces.size());
}

// A finished card is celebrated as it is built: the tune, a spoken praise a moment later, confetti over
// the screen for a few seconds and the card's happy wiggle, besides the specified bubbles.
TEST_F(JigsawScenario, AFinishedCardIsCelebratedWithATunePraiseAndConfetti) {
    std::string script = kOpenAndStart;
    json scattered = Run(script, 400, 395);
    double t = 7;
    script += TapCovered(scattered, t);
    const int built = static_cast<int>((t - 0.3 + 1.3) * 60);  // 1.3 s after the last new piece
    auto confetti = [](const json& dump) {
        int n = 0;
        for (const json& o : dump["objects"]) n += o["name"] == "Confetti" && o["active"].get<bool>();
        return n;
    };
    // The card, the vehicle's picture, does its happy wiggle: turned 7 degrees 0.2 s in.
    auto turn = [](const json& dump) {
        double most = 0;
        for (const json* c : WithComponent(dump, "CardData"))
            most = std::max(most, std::abs((*c)["rotation"].get<double>()));
        return most;
    };
    EXPECT_LT(turn(Run(script, built - 2, built - 6)), 1);
    EXPECT_GT(turn(Run(script, built + 16, built + 12)), 4);
    EXPECT_EQ(confetti(Run(script, built + 240, built + 235)), 0) << "gone after the celebration";
    EXPECT_GE(confetti(Run(script, built + 65, built + 60)), 5) << "across the screen";
    auto events = Events(dir / "e.jsonl");
    auto tunes = Played(events, "Sounds/FX/CheerTune");
    auto cheers = Played(events, "PuzzleBuilded");
    ASSERT_EQ(tunes.size(), 1u);
    ASSERT_EQ(cheers.size(), 1u);
    EXPECT_NEAR(tunes[0], cheers[0], 0.02) << "as the card is built";
    if (VROOM_WITH_VOICES) {
        int praise = 0;
        for (auto& e : events)
            praise += e["ev"] == "audio" &&
                      e["clip"].get<std::string>().rfind("Sounds/Praise/PRAISE_", 0) == 0 &&
                      e.value("delay", 0.0) > 0;
        EXPECT_EQ(praise, 1) << "spoken after the first notes";
    }
}

TEST_F(JigsawScenario, NextAndPreviousStepThroughTheVehiclesAndWrapAround) {
    json open = Run("at 3 tap 0.5 0.361\n", 300, 290);
    const json* level = Find(open, kJigsaw + "/JigsawWorld");
    ASSERT_TRUE(level);
    EXPECT_EQ((*level)["vehicle"], 0);
    auto centre = [&](const std::string& name) {
        const json* b = Find(open, kJigsaw + "/JigsawButtons/" + name);
        auto r = (*b)["rect"];
        double w = open["screen"][0], h = open["screen"][1];
        return std::pair{(r[0].get<double>() + r[2].get<double>()) / 2 / w,
                         (r[1].get<double>() + r[3].get<double>()) / 2 / h};
    };
    auto [nx, ny] = centre("NextButton");
    auto [px, py] = centre("PrevButton");
    struct Step {
        double t;
        bool next;
        int vehicle;
    };
    // Next twice, back three times (0 wraps to 15), then next while that card still slides in.
    const Step steps[] = {{5, true, 1},    {5.5, true, 2}, {6, false, 1},
                          {6.5, false, 0}, {7, false, 15}, {7.05, true, 0}};
    std::string script = "at 3 tap 0.5 0.361\n";
    for (const Step& s : steps) {
        script += s.next ? At(s.t, nx, ny) : At(s.t, px, py);
        json d = Run(script, static_cast<int>(s.t * 60) + 8, static_cast<int>(s.t * 60) + 5);
        const json* l = Find(d, kJigsaw + "/JigsawWorld");
        ASSERT_TRUE(l) << s.t;
        EXPECT_EQ((*l)["vehicle"], s.vehicle) << "after the step at " << s.t;
    }
    // The card that was still sliding in left at once: a second later only the new card is there.
    json later = Run(script, 9 * 60 + 5, 9 * 60);
    EXPECT_EQ(WithComponent(later, "CardData").size(), 1u);
    // Once started, the hidden arrows take no taps, not even where they shrank to.
    script += "at 9.5 tap 0.5 0.157\nat 12 tap 0.5 0.5\n";
    json playing = Run(script, 12 * 60 + 10, 12 * 60 + 5);
    const json* l = Find(playing, kJigsaw + "/JigsawWorld");
    ASSERT_TRUE(l);
    EXPECT_EQ((*l)["vehicle"], 0);
    EXPECT_FALSE(Find(playing, kJigsaw + "/JigsawButtons/NextButton")->at("active").get<bool>());
}

}  // namespace
