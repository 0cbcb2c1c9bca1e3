/*
 * Checks a web address byte by byte and hands it to the desktop through SDL. OpenURL goes on only
 * when IsOpenableUrl accepts the address; a refused one is logged in a shortened, printable form.
 * An accepted address is written to the event log first, and a headless run stops there and
 * reports success.
 */
#include "engine/platform/browser.hpp"

#include <SDL.h>

#include <cctype>
#include <string>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"

namespace engine {

namespace {

constexpr size_t kMaxLength = 2048;

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// above 127 may have.
bool IsAddressChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':  // unreserved
        case ':':
        case '/':
        case '?':
        case '#':
        case '[':
        case ']':
        case '@':  // general delimiters
        case '!':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':  // sub-delimiters
        case '+':
        case ',':
        case ';':
        case '=':
        case '%':
            return true;
        default:
            return false;
    }
}

// The prefix must be in lower case, since only s is lowered before the comparison.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Keeps a refused address readable in the log without letting control bytes through.
std::string Printable(std::string_view url) {
    std::string out;
    for (unsigned char c : url.substr(0, 200))
        out.push_back(c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?');
    return out;
}

}  // namespace

bool Browser::IsOpenableUrl(std::string_view url) {
    if (url.size() > kMaxLength) return false;
    size_t schemeEnd;
    if (StartsWithNoCase(url, "http://"))
        schemeEnd = 7;
    else if (StartsWithNoCase(url, "https://"))
        schemeEnd = 8;
    else
        return false;
    for (size_t i = 0; i < url.size(); ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (!IsAddressChar(c)) return false;
        // The length test comes first, so an address ending in "%4" is refused without reading
        // past its end.
        if (c == '%' && !(i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
                          std::isxdigit(static_cast<unsigned char>(url[i + 2]))))
            return false;
    }
    std::string_view rest = url.substr(schemeEnd);
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    size_t at = authority.rfind('@');
    // The host follows the last '@', so "u@h:80" leaves "h:80". What is left may not be empty or
    // start with the port's colon, as in ":80".
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

bool Browser::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open '" + Printable(url) + "': only http and https addresses are opened");
        return false;
    }
    // A string_view need not end in a null byte, which SDL_OpenURL relies on, hence the copy.
    std::string address(url);
    // Written before the desktop is asked, so the event stays in the log even when opening fails.
    EventLog::Get().Write("app", Json{{"action", "open_url"}, {"url", address}});
    if (Application::headless()) return true;
    // SDL starts the desktop's opener with an argument list (no shell reads the address).
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("the desktop could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
