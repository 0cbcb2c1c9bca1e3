/*
 * Reads facts about the machine from the running system, taking the first source that gives a
 * usable answer. Text from files passes through one small reader that turns a missing file and a
 * blank first line into the same empty string, so both fall through to the next source. Language
 * detection picks one locale string, from the engine's configuration, the environment or SDL, and
 * hands it to a single table-driven parser. Nothing is cached, so a call asks the system again.
 */
#include "engine/platform/device.hpp"

#include <SDL.h>
#include <sys/utsname.h>
#if defined(__ANDROID__)
#include <sys/system_properties.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "engine/crypto/md5.hpp"
#include "engine/engine.hpp"
#include "engine/platform/environment.hpp"

namespace engine {

namespace {

struct LanguageCode {
    const char* code;  // ISO 639-1
    const char* name;
};

// Codes must be lower case, since only the input is lowered before they are compared. Several
// codes may share a name: "nb", "nn" and "no" all give "Norwegian".
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"zh", "Chinese"},   {"hr", "Croatian"},   {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},     {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},
    {"fr", "French"},    {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
    {"ko", "Korean"},    {"lv", "Latvian"},   {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sr", "Serbian"},   {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},      {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Trimmed(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // base() of the reverse iterator points just past the last non-space character. Text of spaces
    // only is already empty here, and erasing an empty range is harmless.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::string FirstLine(const char* path) {
    std::ifstream f(path);
    std::string line;
    if (f) std::getline(f, line);
    return Trimmed(line);
}

}  // namespace

std::string Device::model() {
#if defined(__ANDROID__)
    // The phone's own names ("Google Pixel 7"); there is no DMI table there.
    auto property = [](const char* key) {
        char value[PROP_VALUE_MAX] = {};
        return __system_property_get(key, value) > 0 ? std::string(value) : std::string();
    };
    std::string maker = property("ro.product.manufacturer"), phone = property("ro.product.model");
    // A maker without a model is not enough and falls through to the sources below.
    if (!phone.empty()) return maker.empty() ? phone : maker + " " + phone;
#endif
    std::string m = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!m.empty()) return m;
    utsname u{};
    if (uname(&u) == 0) return std::string(u.sysname) + " " + u.machine;
    return "";
}

std::string Device::name() {
    char host[256] = {};
    // The last byte is kept out of the call and stays zero, so a name cut to fit still ends
    // properly.
    if (gethostname(host, sizeof host - 1) == 0 && host[0]) return host;
    return "";
}

DeviceType Device::type() {
    const char* platform = SDL_GetPlatform();
    if (std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0)
        return DeviceType::Handheld;
    return DeviceType::Desktop;
}

const char* Device::TypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Handheld:
            return "Handheld";
        case DeviceType::Console:
            return "Console";
        case DeviceType::Desktop:
            return "Desktop";
        case DeviceType::Unknown:
            break;
    }
    return "Unknown";
}

std::string Device::uniqueIdentifier() {
    // The machine id is meant to stay private to the machine, so only its digest leaves here.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = FirstLine(path);
        // The prefix is part of the digest input, so changing it would change the identity of
        // every machine.
        if (!id.empty()) return Md5::Hex("vroom-device:" + id);
    }
    return Md5::Hex("vroom-device:none");
}

std::string Device::LanguageFromLocale(std::string_view locale) {
    std::string s = Lower(Trimmed(std::string(locale)));
    // Input is lower case by now, so "C.UTF-8" arrives as "c.utf-8" and matches "c.".
    if (s.empty() || s == "c" || s == "posix" || s.starts_with("c.") || s.starts_with("c@")) return "English";
    // Whole names are tried before the text is cut at a separator, and the table's spelling is
    // returned.
    for (const auto& l : kLanguages)
        if (s == Lower(l.name)) return l.name;
    // language[_territory][.codeset][@modifier], or the dashed form.
    size_t end = s.find_first_of("_-.@");
    // "pt-BR" has become "pt-br"; the separator at 2 leaves "pt", Portuguese. Without a separator,
    // end is npos and the whole text is the code.
    std::string code = s.substr(0, end);
    for (const auto& l : kLanguages)
        if (code == l.code) return l.name;
    return "Unknown";
}

std::string Device::systemLanguage() {
    if (Engine::hasCurrent() && !Engine::Get().config().language.empty())
        return LanguageFromLocale(Engine::Get().config().language);
    // The first variable that is set decides, even when its value reads as "Unknown"; later ones
    // are not asked.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto v = Environment::Get(var)) return LanguageFromLocale(*v);
    // An Android app has no locale variables: the system's own first choice.
    std::string language = "English";
    // SDL ends the list with an entry whose language is null, so a null in the first entry means
    // an empty list. The list is freed with one call.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) language = LanguageFromLocale(locales[0].language);
        SDL_free(locales);
    }
    return language;
}

}  // namespace engine
