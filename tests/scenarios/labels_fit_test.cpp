// The texts a child and a grown-up read, in every language and on 16:9, 4:3 and 21:9 screens: the name
// banners, the parental gate and the options panel show every text inside its box, broken only between
// words. The options highlight the language in use (a French system reports "French"), and a language
// chosen there reaches the retained panel and gate at once.
#include <gtest/gtest.h>

#include <sstream>

#include "content/tables/Languages.hpp"
#include "tests/support/dump_script.hpp"
#include "tests/support/scenario_runs.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const char* kSizes[] = {"2340x1080", "1280x720", "1024x768", "1680x720"};
const std::string& kGate = testing_support::kGatePath;
const std::string kOptions = "PopUpController/OptionPopUp";

// The name a system reports for each language of the table.
std::vector<std::string> SystemLanguages() {
    std::vector<std::string> out;
    for (const content::LanguageRow& l : content::kLanguages)
        out.emplace_back(*l.systemName ? l.systemName : l.name);
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Every shown text below prefix: its lines inside its rectangle (and that inside the screen), clear of
// the buttons it does not label, made of the text's words, whole and in order. Gives the faults found; counts
// the texts looked at.
std::vector<std::string> TextFaults(const json& dump, const std::string& prefix, int* count) {
    std::vector<std::string> faults;
    const double w = dump["screen"][0].get<double>(), h = dump["screen"][1].get<double>();
    auto inside = [](const json& a, double x0, double y0, double x1, double y1) {
        return a[0].get<double>() >= x0 - 1 && a[1].get<double>() >= y0 - 1 && a[2].get<double>() <= x1 + 1 &&
               a[3].get<double>() <= y1 + 1;
    };
    // A text may lie wholly on a button of its own dialog (its label), never partly under one.
    std::vector<std::pair<std::string, json>> buttons;
    for (auto& o : dump["objects"]) {
        bool isButton = false;
        for (auto& c : o["components"]) isButton = isButton || c == "UiButton";
        if (isButton && o["active"].get<bool>() && o.contains("rect") &&
            o["path"].get<std::string>().rfind(prefix, 0) == 0)
            buttons.emplace_back(o["path"], o["rect"]);
    }
    *count = 0;
    for (auto& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.rfind(prefix, 0) != 0 || !o["active"].get<bool>() || !o.contains("textRect")) continue;
        ++*count;
        const json& r = o["rect"];
        const json& t = o["textRect"];
        const std::string what = path + " \"" + o["text"].get<std::string>() + "\"";
        if (!inside(t, r[0], r[1], r[2], r[3])) faults.push_back(what + ": runs out of its box");
        if (!inside(t, 0, 0, w, h)) faults.push_back(what + ": off the screen");
        for (auto& [button, b] : buttons) {
            const bool apart =
                t[2].get<double>() <= b[0].get<double>() || t[0].get<double>() >= b[2].get<double>() ||
                t[3].get<double>() <= b[1].get<double>() || t[1].get<double>() >= b[3].get<double>();
            if (!apart && !inside(t, b[0], b[1], b[2], b[3]))
                faults.push_back(what + ": runs into " + button);
        }
        std::vector<std::string> lineWords;
        for (auto& line : o["lines"])
            for (auto& word : Words(line.get<std::string>())) lineWords.push_back(word);
        if (lineWords != Words(o["text"])) faults.push_back(what + ": broken inside a word");
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += x + "\n";
    return s;
}

class LabelsFit : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    json Run(const std::string& lang, const std::string& size, const std::vector<std::string>& extra,
             int frames, int dumpFrame) {
        return Play(lang, size, "", frames, dumpFrame, extra);
    }
    json Play(const std::string& lang, const std::string& size, const std::string& script, int frames,
              int dumpFrame, const std::vector<std::string>& extra = {}) {
        return RunScenario(dir, {.script = script,
                                 .frames = frames,
                                 .dumps = {dumpFrame},
                                 .seed = 77,
                                 .size = size,
                                 .lang = lang,
                                 .extra = extra})
            .Dump(dumpFrame);
    }
    // The script that opens the options through the gate on this screen, and the dump of the gate.
    std::string ToOptions(const std::string& lang, const std::string& size, json* gate) {
        json menu = Run(lang, size, {}, 150, 140);
        std::string open = TapOn(menu, "GameController/MainMenuLevel(Clone)/MainScreen/OptionsButton", 3);
        *gate = Play(lang, size, open, 231, 230);
        int answer = GateAnswer(*gate);
        EXPECT_GE(answer, 1) << lang << " " << size;
        return open + TapGateDigit(*gate, answer, 4);
    }
};

}  // namespace

TEST_F(LabelsFit, EveryVehicleNameFitsItsBannerInEveryLanguage) {
    dir = ScratchDir("labels-banner");
    for (const std::string& lang : SystemLanguages())
        for (const char* size : kSizes) {
            SCOPED_TRACE(lang + " " + size);
            json d = Run(lang, size, {"--scene", "BannerGallery"}, 3, 2);
            int count = 0;
            EXPECT_EQ(Joined(TextFaults(d, "BannerGallery/", &count)), "");
            EXPECT_EQ(count, 16);
            // Each plate is as wide as its name asks (55 units a character, 700 to 1700), at half size.
            const double w = d["screen"][0].get<double>(), h = d["screen"][1].get<double>();
            const double unit = std::min(w / 1920, h / 1080) * 0.5;
            for (auto& o : d["objects"]) {
                const std::string path = o["path"];
                if (path.rfind("BannerGallery/Banner_", 0) != 0 || path.find("/Name") == std::string::npos)
                    continue;
                EXPECT_EQ(o["lines"].size(), 1u) << path;
                const json* plate = FindObject(d, path.substr(0, path.rfind('/')));
                ASSERT_TRUE(plate);
                size_t n = 0;
                for (unsigned char c : o["text"].get<std::string>()) n += (c & 0xC0) != 0x80;
                const double expected = std::clamp(static_cast<double>(n) * 55, 700.0, 1700.0) * unit;
                EXPECT_NEAR((*plate)["rect"][2].get<double>() - (*plate)["rect"][0].get<double>(), expected,
                            1)
                    << path;
            }
        }
}

// Each language once, the screens taken in turn; each run opens the gate and answers it.
TEST_F(LabelsFit, TheGateAndTheOptionsFitInEveryLanguageAndHighlightIt) {
    dir = ScratchDir("labels-options");
    const std::vector<std::string> langs = SystemLanguages();
    for (size_t i = 0; i < langs.size(); ++i) {
        const std::string& lang = langs[i];
        const std::string size = kSizes[i % std::size(kSizes)];
        SCOPED_TRACE(lang + " " + size);
        json gate;
        std::string script = ToOptions(lang, size, &gate);
        int count = 0;
        EXPECT_EQ(Joined(TextFaults(gate, kGate + "/", &count)), "");
        EXPECT_GE(count, 3);
        json options = Play(lang, size, script, 291, 290);
        ASSERT_TRUE(FindObject(options, kOptions) && (*FindObject(options, kOptions))["active"].get<bool>());
        EXPECT_EQ(Joined(TextFaults(options, kOptions + "/", &count)), "");
        EXPECT_GE(count, 15);  // title, four switches, privacy, arrows, eight languages
        // The highlight sits on the button of the language in use, by the panel's name for it.
        std::string panelName = lang == "French" ? "France" : lang;
        const json* pick = FindObject(options, kOptions + "/LanguagePick");
        const json* button = FindObject(options, kOptions + "/Lang_" + panelName);
        ASSERT_TRUE(pick && button);
        for (int axis : {0, 1})
            EXPECT_NEAR((*pick)["screen"][axis].get<double>(), (*button)["screen"][axis].get<double>(), 0.01);
    }
}

// A system language the game does not speak ("France" is the panel's name, not a system's) shows the
// English texts, and the highlight says so instead of staying on the first button.
TEST_F(LabelsFit, AnUnspokenSystemLanguageHighlightsEnglish) {
    dir = ScratchDir("labels-unspoken");
    for (const char* lang : {"France", "Dutch"}) {
        SCOPED_TRACE(lang);
        json gate;
        std::string script = ToOptions(lang, "1680x720", &gate);
        json options = Play(lang, "1680x720", script, 291, 290);
        const json* title = FindObject(options, kOptions + "/Title");
        ASSERT_TRUE(title);
        EXPECT_EQ((*title)["text"], "SETTINGS");
        const json* pick = FindObject(options, kOptions + "/LanguagePick");
        const json* english = FindObject(options, kOptions + "/Lang_English");
        ASSERT_TRUE(pick && english);
        for (int axis : {0, 1})
            EXPECT_NEAR((*pick)["screen"][axis].get<double>(), (*english)["screen"][axis].get<double>(),
                        0.01);
    }
}

TEST_F(LabelsFit, ALanguageChosenInTheOptionsReachesThePanelTheGateAndTheOverlayAtOnce) {
    dir = ScratchDir("labels-switch");
    const std::string size = "1280x720";
    json russianGate;
    std::string russianScript = ToOptions("Russian", size, &russianGate);
    json russian = Play("Russian", size, russianScript, 291, 290);

    json gate;
    std::string script = ToOptions("English", size, &gate);
    json english = Play("English", size, script, 291, 290);
    script += TapOn(english, kOptions + "/Lang_Russian", 5);
    json switched = Play("English", size, script, 331, 330);
    for (const char* label : {"/Title", "/MusicLabel", "/PrivacyLabel", "/ArrowLabel"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ((*FindObject(switched, kOptions + label))["text"],
                  (*FindObject(russian, kOptions + label))["text"]);
        EXPECT_NE((*FindObject(switched, kOptions + label))["text"],
                  (*FindObject(english, kOptions + label))["text"]);
    }
    // Close the panel and ask for it again: the retained gate speaks Russian too.
    script += TapOn(english, kOptions + "/CloseButton", 6);
    json menu = Run("English", size, {}, 150, 140);
    script += TapOn(menu, "GameController/MainMenuLevel(Clone)/MainScreen/OptionsButton", 8);
    json again = Play("English", size, script, 601, 600);
    ASSERT_TRUE((*FindObject(again, kGate))["active"].get<bool>());
    for (const char* label : {"/Panel/Title", "/Panel/Hint"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ((*FindObject(again, kGate + label))["text"],
                  (*FindObject(russianGate, kGate + label))["text"]);
    }
    // So does the in-game overlay's hint, kept by the interface service for the whole run.
    const std::string hint = "GUIController/GameMenu/HoldRing/HoldHint";
    ASSERT_TRUE(FindObject(again, hint) && FindObject(russian, hint));
    EXPECT_EQ((*FindObject(again, hint))["text"], (*FindObject(russian, hint))["text"]);
    EXPECT_NE((*FindObject(again, hint))["text"], (*FindObject(english, hint))["text"]);
}
