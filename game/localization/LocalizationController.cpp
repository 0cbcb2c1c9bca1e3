/*
 * Everything the service answers comes from two maps that SetUp fills: localStrs for texts and
 * fontsRelate for fonts. SetUp first settles the language, then fetches the table through
 * MoveFileTopresistPath and ReadQuietly, parses it with ParseTable and builds the font map last.
 * GetStr and GetLocalFont only look things up, and hand back their argument when nothing matches.
 * Both maps are filled with emplace, which keeps an existing entry, so they must be empty before
 * SetUp runs again.
 */
#include "game/localization/LocalizationController.hpp"

#include "engine/core/log.hpp"
#include "engine/crypto/utf8.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/prefs.hpp"
#include "game/core/GameEvents.hpp"
#include "game/localization/Utf8Text.hpp"

namespace game {

namespace {

// Copies into a new string in one pass, so text just inserted is not searched again and a
// replacement containing the pattern cannot loop. An empty pattern has to return early: it would
// match at the same position for ever.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::string out;
    out.reserve(s.size());
    size_t at = 0;
    for (size_t hit; (hit = s.find(from, at)) != std::string::npos; at = hit + from.size()) {
        out.append(s, at, hit - at);
        out.append(to);
    }
    out.append(s, at, std::string::npos);
    s = std::move(out);
}

// Code points of valid UTF-8: every byte that is not a continuation byte starts one.
size_t CharacterCount(std::string_view s) {
    size_t n = 0;
    // For "é", stored as C3 A9, the first byte counts and the second, whose top bits are 10, does
    // not, giving 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Keeps the summary entry in the log on a single line even when the text contains line breaks.
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

}  // namespace

// Dots, slashes, digits and spaces are refused, so the name cannot alter the folder part of the
// path built in SetUp. The limit of 40 is in bytes, which here equals letters because only ASCII
// passes.
bool LocalizationController::IsUsableLanguageName(std::string_view name) {
    if (name.empty() || name.size() > 40) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Adds to out without clearing it, so entries already there win over the ones in the text.
bool LocalizationController::ParseTable(std::string_view text,
                                        std::map<std::string, std::string, std::less<>>& out) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    bool valid = engine::Utf8::IsValid(text);
    // Declared outside the block because text becomes a view of it and is read until the loop
    // ends.
    std::string repaired;
    if (!valid) {
        repaired = Utf8Text::Repair(text);
        text = repaired;
    }
    size_t start = 0;
    // The last line needs no line break: for "A=1" end is 3 and start becomes 4, past the size,
    // which stops the loop. Empty text gives one empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        if (raw.ends_with('\r')) raw.remove_suffix(1);  // CRLF files
        if (CharacterCount(raw) <= 2 || raw.starts_with("//")) continue;
        std::string line(raw);
        ReplaceAll(line, " = ", "=");
        size_t eq = line.find('=');
        // Only the first "=" splits, so "MSG = a = b" becomes "MSG=a=b" and yields the key "MSG"
        // with the text "a=b".
        if (eq == std::string::npos) continue;
        std::string value = line.substr(eq + 1);
        ReplaceAll(value, "\\n", "\n");
        out.emplace(line.substr(0, eq), std::move(value));
    }
    return valid;
}

void LocalizationController::AfterInitInstance() {
    SetUp();
}

// Old entries must go first, or they would win over the new language's. The event comes last so
// that listeners asking for texts and fonts get the new ones.
void LocalizationController::UpdateLanguage() {
    localStrs.clear();
    fontsRelate.clear();
    SetUp();
    GameEvents::Send(LanguageChanged);
}

// The stored preference is only read here. The member overrideLang, however, ends up holding the
// language actually chosen, whether it came from the preference, the device or baseLang.
void LocalizationController::SetUp() {
    overrideLang = engine::Prefs::GetString(kOverrideLangKey, "");
    systemLang = engine::Device::systemLanguage();
    if (!overrideLang.empty() && !IsUsableLanguageName(overrideLang)) {
        engine::Log::Warning("the stored language '" + Utf8Text::Repair(overrideLang) +
                             "' is not a language name; the device's language is used");
        overrideLang.clear();
    }
    if (overrideLang.empty()) overrideLang = systemLang;
    if (!IsUsableLanguageName(overrideLang)) overrideLang = baseLang;
    systemLang_str = overrideLang;
    isEnglishSysLang = systemLang_str == "English";

    std::string text = MoveFileTopresistPath(localTextsFolder, "/Localization_" + systemLang_str + ".xml");
    if (text.size() > kMaxLoggedBytes) {
        // Cuts at the last line break within the limit, so the log does not end inside a line or a
        // multi-byte character. A single overlong line is cut at the limit itself.
        size_t cut = text.rfind('\n', kMaxLoggedBytes);
        engine::Log::Info(text.substr(0, cut == std::string::npos ? kMaxLoggedBytes : cut) + "\n... (" +
                          std::to_string(text.size()) + " bytes)");
    } else if (!text.empty()) {
        engine::Log::Info(text);
    }
    // Damage only causes a warning; the repaired entries are loaded all the same. The file name in
    // the message was set by MoveFileTopresistPath above.
    if (!ParseTable(text, localStrs))
        engine::Log::Warning(tableFile_ + " is not valid UTF-8; damaged bytes are shown as \xEF\xBF\xBD");
    if (tableFile_.empty()) {
        engine::Log::Warning("no text table for " + systemLang_str +
                             " and no base table; every text shows its key");
    } else {
        engine::Log::Info(systemLang_str + " texts from " + tableFile_ + " (" +
                          std::to_string(localStrs.size()) +
                          " texts); POPUP_QUIT_GAME_CONFIRM = " + OneLine(GetStr("POPUP_QUIT_GAME_CONFIRM")));
    }

    for (const FontLocal& entry : fonts) {
        if (entry.font.empty()) continue;
        Font use = entry.font;
        // The first entry for the language decides, even when its font is empty; the base font
        // then stays and later entries for that language are not looked at.
        for (const LFont& l : entry.lFont) {
            if (l.language != systemLang_str) continue;
            if (!l.font.empty()) use = l.font;
            break;
        }
        fontsRelate.emplace(entry.font, use);  // a base font listed twice: the first entry counts
    }
}

std::string LocalizationController::GetStr(std::string_view strID) const {
    auto it = localStrs.find(strID);
    return it != localStrs.end() ? it->second : std::string(strID);
}

std::string LocalizationController::GetStr(std::string_view strID, std::string_view tag) const {
    std::string key(strID);
    // "CARD_{*}" with the tag "CAT" looks up "CARD_CAT". The bare key "{*}" has just 3 characters
    // and is left alone.
    if (key.size() > 3 && key.back() == '}') ReplaceAll(key, "{*}", tag);
    return GetStr(key);
}

Font LocalizationController::GetLocalFont(const Font& font) const {
    auto it = fontsRelate.find(font);
    return it != fontsRelate.end() ? it->second : font;
}

// Clearing tableFile_ first means a failed read leaves it empty, which SetUp takes as the sign
// that no table was found. An empty language file counts as missing, and only the base table's
// absence is worth a warning.
std::string LocalizationController::MoveFileTopresistPath(const std::string& folder,
                                                          const std::string& locPath) {
    tableFile_.clear();
    std::string path = engine::Files::DataFile(folder + locPath);
    std::string text = ReadQuietly(path, false);  // a language without its own table is normal
    if (!text.empty()) {
        tableFile_ = folder + locPath;
        return text;
    }
    std::string base = folder + "/Localization.xml";
    text = CheckFileByPath(engine::Files::DataFile(base));
    if (!text.empty()) tableFile_ = base;
    return text;
}

std::string LocalizationController::CheckFileByPath(const std::string& filePath) {
    return ReadQuietly(filePath, true);
}

std::string LocalizationController::ReadQuietly(const std::string& filePath, bool warnIfMissing) {
    std::string path = filePath;
    if (filePath.find("://") != std::string::npos) {
        auto local = engine::Files::PathFromFileUrl(filePath);
        if (!local) {
            engine::Log::Warning("refused to read " + filePath + ": not a local file");
            return {};
        }
        path = *local;
    }
    // Asks for one byte more than the limit, so a file that is too large can be told from one that
    // fits exactly.
    auto read =
        engine::Files::Exists(path) ? engine::Files::ReadText(path, false, kMaxTableBytes + 1) : std::nullopt;
    if (!read) {
        if (warnIfMissing) engine::Log::Warning("cannot read the text table " + path);
        return {};
    }
    std::string text = std::move(*read);
    if (text.size() > kMaxTableBytes) {
        // Drops the unfinished last line so that no half text gets into the table. Without a line
        // break nothing is kept, and the caller treats the file as missing.
        size_t cut = text.rfind('\n', kMaxTableBytes);
        text.resize(cut == std::string::npos ? 0 : cut + 1);
        engine::Log::Warning(path + " is larger than " + std::to_string(kMaxTableBytes) +
                             " bytes; only its first " + std::to_string(text.size()) + " bytes are read");
    }
    return text;
}

}  // namespace game
