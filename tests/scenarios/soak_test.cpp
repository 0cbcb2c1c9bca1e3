#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scenario_runs.hpp"

using namespace testing_support;

// A minute of a child tapping everywhere: taps, often in quick runs of a few (a button and then
// whatever the next screen shows, before its transition has ended), a second finger, the back key.
// The game must come through it without an error line or a crash (the sanitizers watch the run).
namespace {

// Where the active things to tap of a dump are (fractions of the screen), by path: interface buttons
// (their rectangle's centre) and the card tablet's cards (their position on screen).
std::map<std::string, std::pair<double, double>> TappablesOf(const nlohmann::json& d) {
    std::map<std::string, std::pair<double, double>> out;
    const double w = d["screen"][0], h = d["screen"][1];
    for (auto& o : d["objects"]) {
        auto& c = o["components"];
        auto has = [&](const char* type) { return std::find(c.begin(), c.end(), type) != c.end(); };
        if (!o["active"] || o["screen"].is_null() || !(has("UiButton") || has("CardData"))) continue;
        out[o["path"]] = {double(o["screen"][0]) / w, double(o["screen"][1]) / h};
    }
    return out;
}

// The fast child's run: the cards button, then taps on the cards, on and on while the curtain closes.
// Positions come from the game's own object tree.
std::string FastTapsIntoACard(const std::filesystem::path& dir) {
    auto run = [&](const std::string& script) {
        return TappablesOf(RunScenario(dir, {.script = script, .frames = 187, .dumps = {186}}).Dump(186));
    };
    auto main = run("");
    auto cards = main.find("GameController/MainMenuLevel(Clone)/MainScreen/CardsButton");
    if (cards == main.end()) {
        ADD_FAILURE() << "no cards button on the main screen";
        return "";
    }
    char line[96];
    // After the title picture of the first start has gone (it takes the first touch).
    std::snprintf(line, sizeof line, "at 2.1 tap %.3f %.3f\n", cards->second.first, cards->second.second);
    std::vector<std::pair<double, double>> shown;
    for (auto& [path, at] : run(line))
        if (!main.count(path) && path.find("Back") == std::string::npos) shown.push_back(at);
    if (shown.size() < 2) {
        ADD_FAILURE() << "the card screen shows fewer than two cards";
        return "";
    }
    // Then the cards a second after, five taps 0.15 s apart: one of them lands while the curtain closes
    // over the first card's load, however long the card screen takes to come up.
    std::string script = line;
    for (int k = 0; k < 5; ++k) {
        const auto& at = shown[static_cast<size_t>(k) % 2];
        std::snprintf(line, sizeof line, "at %.2f tap %.3f %.3f\n", 3.1 + 0.15 * k, at.first, at.second);
        script += line;
    }
    return script;
}

}  // namespace

TEST(SoakScenario, AMinuteOfRandomTappingKeepsTheGameWhole) {
    auto dir = ScratchDir("soak");
    std::string script = FastTapsIntoACard(dir);
    unsigned state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) & 0xFFFF) / 65535.0;
    };
    char line[96];
    for (double t = 4.6; t < 60.0; t += 0.2 + next()) {
        double r = next();
        if (r < 0.45) {
            std::snprintf(line, sizeof line, "at %.2f tap %.3f %.3f\n", t, next(), next());
        } else if (r < 0.85) {
            // A quick run: taps 0.05 to 0.45 s apart.
            for (int k = 0, n = 2 + static_cast<int>(next() * 3); k < n; ++k, t += 0.05 + 0.4 * next()) {
                std::snprintf(line, sizeof line, "at %.2f tap %.3f %.3f\n", t, next(), next());
                script += line;
            }
            continue;
        } else if (r < 0.93) {
            std::snprintf(line, sizeof line, "at %.2f back\n", t);
        } else {
            std::snprintf(line, sizeof line, "at %.2f down 1 %.3f %.3f\nat %.2f up 1\n", t, next(), next(),
                          t + 0.3);
        }
        script += line;
    }
    RunResult r = RunScenario(dir, {.script = script, .frames = 3700}).result;
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    int loads = 0;
    for (auto& e : ReadEvents(dir / "e.jsonl")) {
        EXPECT_FALSE(e["ev"] == "log" && e["level"] == "error") << e.dump();
        if (e["ev"] == "scene" && e["action"] == "loaded") ++loads;
    }
    EXPECT_GE(loads, 3) << "at least the start";
}
