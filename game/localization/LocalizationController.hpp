// The localization service: picks the language (the player's stored "overrideLang", else the device's
// system language), reads that language's text table from the data folder and answers texts by key.
//
// Table files: <data>/<localTextsFolder>/Localization_<Language>.xml, falling back to
// <data>/<localTextsFolder>/Localization.xml when that is missing or empty. Despite the extension they
// are UTF-8 line tables: split at "\n"; lines of at most 2 characters and lines starting with "//" are
// skipped; " = " becomes "=" throughout the line; the key is the text before the first "=", the text
// the rest, with the two characters "\n" turned into a line break; the first definition of a key wins.
// A missing key reads as the key itself.
//
// Safety: a language name that is not a plain word (letters, "_", "-") is never put into a path; a
// table over kMaxTableBytes is read up to its last whole line within the limit; a leading byte-order
// mark and the "\r" of CRLF line ends are dropped; damaged UTF-8 becomes U+FFFD (one warning).
//
// Log: the table's text as read (the first kMaxLoggedBytes of it), then one line naming the file, the
// language, the number of texts and the quit confirmation's text.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CallbackList.hpp"
#include "game/core/Singleton.hpp"

namespace game {

// A font by name: a font file of the data folder without ".ttf" (engine::TextStyle::font); "" is the
// default font. A language can ask for another through `fonts`.
using Font = std::string;

struct LFont {
    std::string language;
    Font font;  // "" = none
};

struct FontLocal {
    Font font;  // the base font
    std::vector<LFont> lFont;
};

class LocalizationController : public Singleton<LocalizationController> {
    ENGINE_COMPONENT(LocalizationController)
  public:
    static constexpr size_t kMaxTableBytes = 4u << 20;
    static constexpr size_t kMaxLoggedBytes = 64u << 10;
    static constexpr const char* kOverrideLangKey = "overrideLang";
    // Raised after UpdateLanguage has read the new table: labels show their keys again in it, so retained
    // pop-ups and overlays speak the chosen language too.
    static inline CallbackList<> LanguageChanged;

    std::string localTextsFolder = "Localization";
    std::string baseLang = "English";
    std::string overrideLang;
    std::map<std::string, std::string, std::less<>> localStrs;
    std::string systemLang;      // the device's language; not used for decisions
    std::string systemLang_str;  // the language in use
    std::vector<FontLocal> fonts;
    std::map<Font, Font> fontsRelate;
    bool isEnglishSysLang = false;

    // Set-up: runs once when the service is registered, and again from UpdateLanguage.
    void AfterInitInstance() override;

    // The text of strID, or strID itself when the table lacks it.
    std::string GetStr(std::string_view strID) const;
    // For a key longer than 3 characters ending in "}", every "{*}" is replaced by tag first.
    std::string GetStr(std::string_view strID, std::string_view tag) const;
    // The font for the language in use: the replacement of a base font of `fonts`, else font itself.
    Font GetLocalFont(const Font& font) const;
    // Empties the table and the font map, runs the set-up again (re-reading "overrideLang") and raises
    // LanguageChanged.
    void UpdateLanguage();
    const std::string& SystemLang() const { return systemLang_str; }

    // The table text of folder + locPath in the data folder, else of the base table; "" when neither.
    std::string MoveFileTopresistPath(const std::string& folder, const std::string& locPath);
    // One file (a path, or a local "file://" address) as text, at most kMaxTableBytes; "" on error.
    std::string CheckFileByPath(const std::string& filePath);
    // The data-folder path of the table last read ("" when none could be read).
    const std::string& tableFile() const { return tableFile_; }

    // Adds the table text's pairs to out (first definition wins). Returns false when the text had
    // damaged UTF-8 (repaired).
    static bool ParseTable(std::string_view text, std::map<std::string, std::string, std::less<>>& out);
    // Whether a language name may be used in a file name.
    static bool IsUsableLanguageName(std::string_view name);

  private:
    void SetUp();
    std::string ReadQuietly(const std::string& path, bool warnIfMissing);
    std::string tableFile_;
};

}  // namespace game
