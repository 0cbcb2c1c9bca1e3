// The language table: every language the game speaks, one row each, in the order the options show them.
// Everything else reads it: the options' language buttons, the build's text and voice steps
// (content/tables/tables.cmake reads the rows' quoted fields) and the tests. Adding a language is one row
// here plus its text table (docs/content.md, "Adding a language").
#pragma once

#include <iterator>
#include <string>
#include <string_view>

namespace content {

struct LanguageRow {
    // As the game names it: the options store it under "overrideLang", and its text table is
    // content/text/Localization_<name>.xml.
    const char* name = "";
    // As a system reports it, when that differs ("French" for "France"); the build copies the table
    // under this name too, and the options treat it as the same language.
    const char* systemName = "";
    const char* voice = "";  // the espeak-ng voice that speaks its vehicle names
    const char* key = "";    // the text key of its button: its own name for itself
};

// One row a line: the build reads each row's quoted fields by their names.
inline constexpr LanguageRow kLanguages[] = {
    {.name = "Spanish", .voice = "es", .key = "LANG_SPANISH"},
    {.name = "English", .voice = "en", .key = "LANG_ENGLISH"},
    {.name = "Russian", .voice = "ru", .key = "LANG_RUSSIAN"},
    {.name = "German", .voice = "de", .key = "LANG_GERMAN"},
    {.name = "Italian", .voice = "it", .key = "LANG_ITALIAN"},
    {.name = "France", .systemName = "French", .voice = "fr", .key = "LANG_FRANCE"},
    {.name = "Portuguese", .voice = "pt", .key = "LANG_PORTUGUESE"},
    {.name = "Polish", .voice = "pl", .key = "LANG_POLISH"},
};

inline constexpr int kLanguageCount = static_cast<int>(std::size(kLanguages));

// The text table of a language, in content/text/ and in the data folder's Localization/.
inline std::string TableFile(std::string_view language) {
    return "Localization_" + std::string(language) + ".xml";
}

}  // namespace content
