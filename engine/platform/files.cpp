#include "engine/platform/files.hpp"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Resolves a path or a file address to a path; nullopt (after a warning) for other addresses.
std::optional<std::string> ToPath(std::string_view pathOrUrl) {
    if (!Files::IsUrl(pathOrUrl)) return std::string(pathOrUrl);
    if (auto p = Files::PathFromFileUrl(pathOrUrl)) return p;
    Log::Warning("refused to read " + std::string(pathOrUrl) +
                 ": only local files and file:// addresses are read");
    return std::nullopt;
}

}  // namespace

std::string Files::dataPath() {
    return Engine::HasCurrent() ? Engine::Get().config().dataDir : std::string();
}

std::string Files::DataFile(std::string_view relative) {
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
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return std::nullopt;  // another host, or no path
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '?' || c == '#') break;
        if (c == '%') {
            int hi = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
            int lo = hi >= 0 ? HexValue(rest[i + 2]) : -1;
            if (lo < 0) return std::nullopt;
            char decoded = static_cast<char>(hi * 16 + lo);
            if (decoded == '\0') return std::nullopt;
            path.push_back(decoded);
            i += 2;
        } else {
            path.push_back(c);
        }
    }
    // Addresses built as "file:///" + an absolute path carry doubled slashes.
    size_t lead = path.find_first_not_of('/');
    if (lead == std::string::npos) return std::string("/");
    return "/" + path.substr(lead);
}

std::optional<std::string> Files::ReadText(std::string_view pathOrUrl, bool warnIfMissing) {
    auto path = ToPath(pathOrUrl);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) {
        if (warnIfMissing || std::filesystem::exists(*path, ec))
            Log::Warning("cannot read " + *path + ": " +
                         (std::filesystem::exists(*path, ec) ? "not a file" : "no such file"));
        return std::nullopt;
    }
    std::ifstream f(*path, std::ios::binary);
    std::stringstream ss;
    if (f) ss << f.rdbuf();
    if (!f) {
        Log::Warning("cannot read " + *path);
        return std::nullopt;
    }
    return ss.str();
}

bool Files::Exists(std::string_view pathOrUrl) {
    if (IsUrl(pathOrUrl)) {
        auto p = PathFromFileUrl(pathOrUrl);
        std::error_code ec;
        return p && std::filesystem::is_regular_file(*p, ec);
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(std::string(pathOrUrl), ec);
}

}  // namespace engine
