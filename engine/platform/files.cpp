#include "engine/platform/files.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

// Gives 0 to 15, or -1 for anything that is not a hex digit; the percent decoder relies on the
// negative value.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    // Only s is lowered, so prefix must be given in lower case.
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Resolves a path or a file address to a path; nullopt (after a warning) for other addresses.
std::optional<std::string> ToPath(std::string_view pathOrUrl) {
    // A plain path is passed on untouched: a "%20" in it stays three characters.
    if (!Files::IsUrl(pathOrUrl)) return std::string(pathOrUrl);
    if (auto p = Files::PathFromFileUrl(pathOrUrl)) return p;
    Log::Warning("refused to read " + std::string(pathOrUrl) +
                 ": only local files and file:// addresses are read");
    return std::nullopt;
}

// Opened through SDL's file reading: the same as a plain file on a desktop, and on Android a relative
// path names one of the app's assets. A folder is never opened (fopen would open one).
SDL_RWops* OpenForReading(const std::string& path, bool& isFolder) {
    std::error_code ec;
    // When the test itself fails, as for a name the file system does not know, this is false and
    // SDL still gets to try the path.
    isFolder = std::filesystem::is_directory(path, ec);
    return isFolder ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
}

}  // namespace

std::string Files::dataPath() {
    return Engine::hasCurrent() ? Engine::Get().config().dataDir : std::string();
}

std::string Files::DataFile(std::string_view relative) {
    // With the folder "/srv/data/" and relative "//a.png", both sides lose their extra slashes and
    // the result is "/srv/data/a.png". Without a folder the relative path stands alone.
    std::string base = dataPath();
    while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    if (base.empty()) return std::string(relative);
    if (base.back() == '/') base.pop_back();
    return base + "/" + std::string(relative);
}

bool Files::IsUrl(std::string_view s) {
    size_t colon = s.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    for (size_t i = 0; i < colon; ++i) {
        char c = s[i];
        bool ok = std::isalpha(static_cast<unsigned char>(c)) ||
                  (i > 0 && (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' ||
                             c == '.' || c == ':'));
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> Files::PathFromFileUrl(std::string_view url) {
    if (!StartsWithNoCase(url, "file://")) return std::nullopt;
    std::string_view rest = url.substr(7);
    // Removes nine of the ten characters matched, leaving the slash that starts the path.
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return std::nullopt;  // another host, or no path
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        // Checked on the raw character, so an encoded "%3F" still puts a question mark in the
        // path.
        if (c == '?' || c == '#') break;
        if (c == '%') {
            // Both digits must lie inside the text. For "%20", hi is 2 and lo is 0, giving 32, a
            // space; a bad digit leaves lo at -1.
            int hi = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
            int lo = hi >= 0 ? HexValue(rest[i + 2]) : -1;
            if (lo < 0) return std::nullopt;
            char decoded = static_cast<char>(hi * 16 + lo);
            // A zero byte would end the path early once it is passed on as a C string.
            if (decoded == '\0') return std::nullopt;
            path.push_back(decoded);
            i += 2;
        } else {
            path.push_back(c);
        }
    }
    // Addresses built as "file:///" + an absolute path carry doubled slashes.
    size_t lead = path.find_first_not_of('/');
    // Only slashes, or nothing before a "?" or "#" beyond them: the root folder.
    if (lead == std::string::npos) return std::string("/");
    return "/" + path.substr(lead);
}

std::optional<std::string> Files::ReadText(std::string_view pathOrUrl, bool warnIfMissing, size_t maxBytes) {
    auto path = ToPath(pathOrUrl);
    if (!path) return std::nullopt;
    bool isFolder = false;
    SDL_RWops* rw = OpenForReading(*path, isFolder);
    if (!rw) {
        // A folder is reported even when the caller asked for silence about missing files.
        if (isFolder || warnIfMissing)
            Log::Warning("cannot read " + *path + ": " + (isFolder ? "not a file" : "no such file"));
        return std::nullopt;
    }
    std::string text;
    const Sint64 size = SDL_RWsize(rw);  // -1 where the stream cannot tell
    if (size > 0)
        text.reserve(static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(size), maxBytes)));
    char chunk[16384];
    while (text.size() < maxBytes) {
        // The last request is shortened to the limit: with maxBytes 20000 the reads ask for 16384
        // and then 3616 bytes.
        size_t got = SDL_RWread(rw, chunk, 1, std::min(sizeof chunk, maxBytes - text.size()));
        if (got == 0) break;
        text.append(chunk, got);
    }
    // A read of 0 means either the end or an error, so the known size tells them apart. When the
    // size is unknown, whatever arrived is accepted.
    const bool failed = size >= 0 && text.size() < std::min<uint64_t>(static_cast<uint64_t>(size), maxBytes);
    SDL_RWclose(rw);
    if (failed) {
        Log::Warning("cannot read " + *path);
        return std::nullopt;
    }
    return text;
}

std::optional<uint64_t> Files::Size(std::string_view pathOrUrl) {
    auto path = IsUrl(pathOrUrl) ? PathFromFileUrl(pathOrUrl) : std::optional<std::string>(pathOrUrl);
    bool isFolder = false;
    SDL_RWops* rw = path ? OpenForReading(*path, isFolder) : nullptr;
    if (!rw) return std::nullopt;
    Sint64 size = SDL_RWsize(rw);
    SDL_RWclose(rw);
    if (size < 0) return std::nullopt;
    return static_cast<uint64_t>(size);
}

bool Files::Exists(std::string_view pathOrUrl) {
    // This opens the file, so a file that is there but cannot be opened counts as absent.
    return Size(pathOrUrl).has_value();
}

}  // namespace engine
