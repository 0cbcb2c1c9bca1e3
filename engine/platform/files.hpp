// The application's read-only data folder and whole-file reading, of paths and of local "file://"
// addresses. Other address schemes are refused: the game sends nothing over the network.
// Reading goes through SDL: on Android a relative path names one of the app's assets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
  public:
    // The data folder (the runner's --data); "" with no engine.
    static std::string dataPath();
    // `relative` joined to the data folder with one "/".
    static std::string DataFile(std::string_view relative);

    // The local path a "file://" address names ("file:///a/b%20c" → "/a/b c"; an empty host or
    // "localhost" only); nullopt for anything else.
    static std::optional<std::string> PathFromFileUrl(std::string_view url);
    // Whether `pathOrUrl` is an address ("scheme://...") rather than a path.
    static bool IsUrl(std::string_view pathOrUrl);

    // The whole file as text (bytes as they are), or its first `maxBytes`. nullopt, with a warning,
    // when it cannot be read or the address is not a local file; a missing file is reported only
    // when `warnIfMissing`.
    static std::optional<std::string> ReadText(std::string_view pathOrUrl, bool warnIfMissing = true,
                                               size_t maxBytes = SIZE_MAX);
    // Whether a file (not a folder) can be read there.
    static bool Exists(std::string_view pathOrUrl);
    // The file's size in bytes; nullopt when it cannot be read.
    static std::optional<uint64_t> Size(std::string_view pathOrUrl);
};

}  // namespace engine
