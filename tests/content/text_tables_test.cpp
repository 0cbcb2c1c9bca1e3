// The text tables of the assembled data folder: present under the names the game reads, valid UTF-8,
// complete, and written in each language's own letters.
#include <gtest/gtest.h>

#include <set>

#include "tests/content/data_folder.hpp"

namespace content_test {
namespace {

fs::path TablePath(const std::string& language) {
    return kData / "Localization" /
           (language.empty() ? "Localization.xml" : "Localization_" + language + ".xml");
}

std::set<std::string> Keys(const std::map<std::string, std::string>& table) {
    std::set<std::string> keys;
    for (auto& [k, v] : table) keys.insert(k);
    return keys;
}

TEST(TextTables, EveryTableIsCompleteUtf8) {
    const auto english = ReadFile(TablePath("English"));
    ASSERT_TRUE(english) << TablePath("English");
    const auto reference = Keys(ParseTable(*english));

    std::vector<std::string> tables = kLanguages;
    tables.push_back("");  // the base table
    for (const std::string& language : tables) {
        SCOPED_TRACE(TablePath(language).string());
        const auto text = ReadFile(TablePath(language));
        if (!text) {
            ADD_FAILURE() << "missing";
            continue;
        }
        EXPECT_TRUE(IsUtf8(*text));
        const auto table = ParseTable(*text);
        for (const std::string& v : kVehicles) {
            auto it = table.find(v + "_name");
            if (it == table.end()) {
                ADD_FAILURE() << "no key " << v << "_name";
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << v << "_name";
        }
        for (const content::LanguageRow& l : content::kLanguages)
            EXPECT_TRUE(table.count(l.key)) << "no key " << l.key << " for the " << l.name << " button";
        auto quit = table.find("POPUP_QUIT_GAME_CONFIRM");
        if (quit == table.end())
            ADD_FAILURE() << "no key POPUP_QUIT_GAME_CONFIRM";
        else
            EXPECT_NE(quit->second.find('\n'), std::string::npos) << "a two-line question";
        // Every language carries exactly the keys of the English table: a missing or misspelt key would
        // show as the bare key on screen.
        EXPECT_EQ(Keys(table), reference);
        for (auto& [key, value] : table) {
            EXPECT_FALSE(value.empty()) << key;
            EXPECT_EQ(key.find(' '), std::string::npos) << "'" << key << "'";
        }
    }
}

// Code points of a UTF-8 text (the text is known to be valid).
std::vector<uint32_t> CodePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : 3;
        uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

TEST(TextTables, NamesUseTheLanguagesOwnLetters) {
    struct Case {
        std::string language;
        std::vector<uint32_t> letters;  // at least one of these must appear among the vehicle names
        bool allLetters;                // every letter of every name must be one of the range below
        uint32_t lo, hi;
    };
    const std::vector<Case> cases = {
        {"Russian", {}, true, 0x0400, 0x04ff},
        {"Polish", {0x0105, 0x0107, 0x0119, 0x0142, 0x0144, 0x00f3, 0x015b, 0x017a, 0x017c}, false, 0, 0},
        {"German", {0x00e4, 0x00f6, 0x00fc, 0x00df}, false, 0, 0},
        {"France", {0x00e9, 0x00e8, 0x00ea, 0x00e0, 0x00e7}, false, 0, 0},
        {"Spanish", {0x00e1, 0x00e9, 0x00ed, 0x00f3, 0x00fa, 0x00f1}, false, 0, 0},
        {"Portuguese", {0x00e1, 0x00e3, 0x00e2, 0x00e9, 0x00ed, 0x00f3, 0x00e7}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const auto text = ReadFile(TablePath(c.language));
        ASSERT_TRUE(text && IsUtf8(*text));
        const auto table = ParseTable(*text);
        bool found = c.letters.empty();
        for (const std::string& v : kVehicles) {
            for (uint32_t cp : CodePoints(table.at(v + "_name"))) {
                for (uint32_t want : c.letters) found = found || cp == want;
                if (c.allLetters && cp != ' ' && cp != '-') {
                    EXPECT_TRUE(cp >= c.lo && cp <= c.hi) << v << ": U+" << std::hex << cp;
                }
            }
        }
        EXPECT_TRUE(found) << "no letter of the language's own alphabet";
    }
}

TEST(TextTables, FrenchSystemNameGetsTheFrenchTable) {
    EXPECT_EQ(ReadFile(TablePath("French")), ReadFile(TablePath("France")));
}

}  // namespace
}  // namespace content_test
