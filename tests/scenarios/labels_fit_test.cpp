// The texts a child and a grown-up read, in every language and on 16:9, 4:3 and 21:9 screens: the name
// banners, the parental gate and the options panel show every text inside its box, broken only between
// words. The options highlight the language in use (a French system reports "French"), and a language
// chosen there reaches the retained panel and gate at once.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "content/tables/Languages.hpp"
#include "tests/support/runner.hpp"

using namespace testing_support;
using nlohmann::json;

namespace {

const char* kSizes[] = {"1280x720", "1024x768", "1680x720"};
const std::string kGate = "PopUpController/ParrentProtection";
const std::string kOptions = "PopUpController/OptionPopUp";

// The name a system reports for each language of the table.
std::vector<std::string> SystemLanguages() {
    std::vector<std::string> out;
    for (const content::LanguageRow& l : content::kLanguages)
        out.emplace_back(*l.systemName ? l.systemName : l.name);
    return out;
}

const json* Find(const json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

std::string TapOn(const json& dump, const std::string& path, double t) {
    const json* o = Find(dump, path);
    if (!o || !o->contains("rect")) return "# missing " + path + "\n";
    auto r = (*o)["rect"];
    double w = dump["screen"][0].get<double>(), h = dump["screen"][1].get<double>();
    std::ostringstream s;
    s << "at " << t << " tap " << (r[0].get<double>() + r[2].get<double>()) / 2 / w << " "
      << (r[1].get<double>() + r[3].get<double>()) / 2 / h << "\n";
    return s.str();
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Every shown text below prefix: its lines inside its rectangle (and that inside the screen), made of
// the text's words, whole and in order. Gives the faults found; counts the texts looked at.
std::vector<std::string> TextFaults(const json& dump, const std::string& prefix, int* count) {
    std::vector<std::string> faults;
    const double w = dump["screen"][0].get<double>(), h = dump["screen"][1].get<double>();
    auto inside = [](const json& a, double x0, double y0, double x1, double y1) {
        return a[0].get<double>() >= x0 - 1 && a[1].get<double>() >= y0 - 1 && a[2].get<double>() <= x1 + 1 &&
               a[3].get<double>() <= y1 + 1;
    };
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
             int frames, int dumpFrame, const std::string& name) {
        std::vector<std::string> args{"--headless",
                                      "--seed",
                                      "77",
                                      "--lang",
                                      lang,
                                      "--size",
                                      size,
                                      "--frames",
                                      std::to_string(frames),
                                      "--prefs",
                                      (dir / (name + ".prefs")).string(),
                                      "--dump",
                                      std::to_string(dumpFrame) + ":" + (dir / name).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::filesystem::remove(dir / (name + ".prefs"));
        RunResult r = RunVroom(args, dir);
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        if (!std::filesystem::exists(dir / name)) return json::object();
        return json::parse(ReadText(dir / name));
    }
    json Play(const std::string& lang, const std::string& size, const std::string& script, int frames,
              int dumpFrame, const std::string& name) {
        WriteText(dir / (name + ".txt"), script);
        return Run(lang, size, {"--script", (dir / (name + ".txt")).string()}, frames, dumpFrame, name);
    }
    static int Answer(const json& dump) {
        const json* q = Find(dump, kGate + "/Panel/Question");
        std::smatch m;
        std::string text = q ? (*q)["text"].get<std::string>() : "";
        if (!std::regex_match(text, m, std::regex(R"(([1-9]) ([+-]) ([1-9]) =)"))) return -1;
        return m[2] == "+" ? std::stoi(m[1]) + std::stoi(m[3]) : std::stoi(m[1]) - std::stoi(m[3]);
    }
    // The script that opens the options through the gate on this screen, and the dump of the gate.
    std::string ToOptions(const std::string& lang, const std::string& size, json* gate) {
        json menu = Run(lang, size, {}, 150, 140, "menu-" + size);
        std::string open = TapOn(menu, "GameController/MainMenuLevel(Clone)/MainScreen/OptionsButton", 3);
        *gate = Play(lang, size, open, 231, 230, "gate-" + lang + "-" + size);
        int answer = Answer(*gate);
        EXPECT_GE(answer, 1) << lang << " " << size;
        return open + TapOn(*gate, kGate + "/Panel/Digits/Digit_" + std::to_string(answer), 4);
    }
};

}  // namespace

TEST_F(LabelsFit, EveryVehicleNameFitsItsBannerInEveryLanguage) {
    dir = ScratchDir("labels-banner");
    for (const std::string& lang : SystemLanguages())
        for (const char* size : kSizes) {
            SCOPED_TRACE(lang + " " + size);
            json d = Run(lang, size, {"--scene", "BannerGallery"}, 3, 2, "banners.json");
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
                const json* plate = Find(d, path.substr(0, path.rfind('/')));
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
        json options = Play(lang, size, script, 291, 290, "options-" + lang);
        ASSERT_TRUE(Find(options, kOptions) && (*Find(options, kOptions))["active"].get<bool>());
        EXPECT_EQ(Joined(TextFaults(options, kOptions + "/", &count)), "");
        EXPECT_GE(count, 15);  // title, four switches, privacy, arrows, eight languages
        // The highlight sits on the button of the language in use, by the panel's name for it.
        std::string panelName = lang == "French" ? "France" : lang;
        const json* pick = Find(options, kOptions + "/LanguagePick");
        const json* button = Find(options, kOptions + "/Lang_" + panelName);
        ASSERT_TRUE(pick && button);
        for (int axis : {0, 1})
            EXPECT_NEAR((*pick)["screen"][axis].get<double>(), (*button)["screen"][axis].get<double>(), 0.01);
    }
}

TEST_F(LabelsFit, ALanguageChosenInTheOptionsReachesThePanelAndTheGateAtOnce) {
    dir = ScratchDir("labels-switch");
    const std::string size = "1280x720";
    json russianGate;
    std::string russianScript = ToOptions("Russian", size, &russianGate);
    json russian = Play("Russian", size, russianScript, 291, 290, "russian-options");

    json gate;
    std::string script = ToOptions("English", size, &gate);
    json english = Play("English", size, script, 291, 290, "english-options");
    script += TapOn(english, kOptions + "/Lang_Russian", 5);
    json switched = Play("English", size, script, 331, 330, "switched");
    for (const char* label : {"/Title", "/MusicLabel", "/PrivacyLabel", "/ArrowLabel"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ((*Find(switched, kOptions + label))["text"], (*Find(russian, kOptions + label))["text"]);
        EXPECT_NE((*Find(switched, kOptions + label))["text"], (*Find(english, kOptions + label))["text"]);
    }
    // Close the panel and ask for it again: the retained gate speaks Russian too.
    script += TapOn(english, kOptions + "/CloseButton", 6);
    json menu = Run("English", size, {}, 150, 140, "menu");
    script += TapOn(menu, "GameController/MainMenuLevel(Clone)/MainScreen/OptionsButton", 8);
    json again = Play("English", size, script, 601, 600, "again");
    ASSERT_TRUE((*Find(again, kGate))["active"].get<bool>());
    for (const char* label : {"/Panel/Title", "/Panel/Hint"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ((*Find(again, kGate + label))["text"], (*Find(russianGate, kGate + label))["text"]);
    }
}
