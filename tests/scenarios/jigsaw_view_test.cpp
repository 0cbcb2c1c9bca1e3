// The jigsaw keeps what a child touches in view, at every screen shape: the scattered pieces lie wholly
// on screen without piling on one another, and a tapped piece stays wholly on screen while it lifts,
// wobbles, turns over and flies home. Seen from dumps, through the jigsaw's own camera.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "tests/support/dump_script.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const std::string kCamera = "GameController/MainMenuLevel(Clone)/JigsawScreen/JigsawWorld/JigsawCamera";
const std::string kOpenAndStart = "at 3 tap 0.5 0.361\nat 4.5 tap 0.5 0.157\n";
constexpr double kScatteredAt = 7.0, kFirstTap = 7.2, kTapGap = 0.3;
// How far a piece reaches from its centre at any turn, in piece sides: a knob (a quarter side and a rim)
// beyond the half side.
constexpr double kReach = 0.79;
constexpr double kMaxOverlap = 0.25;

struct Shape {
    const char* name;
    int w, h;
    int seed;
};

std::vector<const json*> Pieces(const json& dump) {
    std::vector<const json*> out;
    for (auto& o : dump["objects"])
        for (auto& c : o["components"])
            if (c == "PuzzlePart" && o["active"].get<bool>()) out.push_back(&o);
    return out;
}

// The piece's side and its reach on screen, pixels, through the jigsaw's perspective camera (60 degrees).
double PixelsPerWorld(const json& dump, const json& piece) {
    const json* cam = FindObject(dump, kCamera);
    const double dz = piece["world"][2].get<double>() - (*cam)["world"][2].get<double>();
    return dump["screen"][1].get<double>() / 2 / (dz * std::tan(30.0 * 3.14159265358979 / 180));
}

double Side(const json& piece) {
    return std::fabs(piece["scale"][1].get<double>());
}

// How far the piece's reach sticks out of the screen, pixels (0 when it is wholly in view).
double OutOfView(const json& dump, const json& piece) {
    const double w = dump["screen"][0], h = dump["screen"][1];
    const double r = kReach * Side(piece) * PixelsPerWorld(dump, piece);
    const double x = piece["screen"][0], y = piece["screen"][1];
    return std::max({0.0, r - x, x + r - w, r - y, y + r - h});
}

double OverlapShare(const json& a, const json& b) {
    const double s = Side(a);
    const double ox = std::max(0.0, s - std::fabs(a["world"][0].get<double>() - b["world"][0].get<double>()));
    const double oy = std::max(0.0, s - std::fabs(a["world"][1].get<double>() - b["world"][1].get<double>()));
    return ox * oy / (s * s);
}

class JigsawView : public ::testing::TestWithParam<Shape> {
  protected:
    std::filesystem::path dir = ScratchDir(std::string("jigsaw-view-") + GetParam().name);

    // Runs the script and returns the dumps of the given frames.
    std::map<int, json> Run(const std::string& script, int frames, const std::vector<int>& dumps) {
        const Shape s = GetParam();
        return RunScenario(dir, {.script = script,
                                 .frames = frames,
                                 .dumps = dumps,
                                 .seed = s.seed,
                                 .size = std::to_string(s.w) + "x" + std::to_string(s.h)})
            .dumps;
    }
};

TEST_P(JigsawView, ScatteredAndTouchedPiecesStayWhollyInViewWithoutPilingUp) {
    const int scatteredFrame = static_cast<int>(kScatteredAt * 60);
    auto first = Run(kOpenAndStart, scatteredFrame + 2, {scatteredFrame});
    ASSERT_EQ(first.size(), 1u);
    const json& scattered = first.begin()->second;
    auto pieces = Pieces(scattered);
    ASSERT_TRUE(pieces.size() == 4 || pieces.size() == 9 || pieces.size() == 16) << pieces.size();
    for (const json* p : pieces) {
        EXPECT_FALSE((*p).value("uncovered", true));
        EXPECT_LE(OutOfView(scattered, *p), 0.5) << (*p)["path"] << " starts partly off screen";
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_LE(OverlapShare(*pieces[i], *pieces[j]), kMaxOverlap)
                << (*pieces[i])["path"] << " and " << (*pieces[j])["path"] << " pile up";

    // Every piece tapped in turn; every third frame of the lifts, turns and flights home looked at.
    std::string script = kOpenAndStart;
    double t = kFirstTap;
    for (const json* p : pieces) {
        const double x = (*p)["screen"][0].get<double>() / scattered["screen"][0].get<double>();
        const double y = (*p)["screen"][1].get<double>() / scattered["screen"][1].get<double>();
        script += TapAt(t, x, y);
        t += kTapGap;
    }
    const int end = static_cast<int>((t + 2.0) * 60);
    std::vector<int> frames;
    for (int f = static_cast<int>(kFirstTap * 60); f < end; f += 3) frames.push_back(f);
    auto during = Run(script, end + 2, frames);
    ASSERT_EQ(during.size(), frames.size());
    double worst = 0;
    int uncovered = 0;
    for (auto& [f, dump] : during) {
        for (const json* p : Pieces(dump)) {
            const double out = OutOfView(dump, *p);
            worst = std::max(worst, out);
            EXPECT_LE(out, 0.5) << (*p)["path"] << " leaves the screen by " << out << " px at frame " << f
                                << ", turned " << (*p)["rotation"] << " degrees";
        }
    }
    for (const json* p : Pieces(during.rbegin()->second)) uncovered += (*p).value("uncovered", false);
    EXPECT_EQ(uncovered, static_cast<int>(pieces.size())) << "every tap turned a piece over";
}

INSTANTIATE_TEST_SUITE_P(Shapes, JigsawView,
                         ::testing::Values(Shape{"Wide16x9", 1280, 720, 21},
                                           Shape{"Square4x3", 1024, 768, 22},
                                           Shape{"Long19x9", 2340, 1080, 23}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
