/*
 * Works out default locations by asking SDL for its folders and testing what exists on disk. The
 * folder tests take an error code, so an unreadable path counts as absent instead of throwing.
 */
#include "engine/platform/folders.hpp"

#include <SDL.h>

#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {

namespace {

// SDL hands out folder names it allocated, ending in the separator.
std::string Take(char* sdlPath) {
    // SDL may return null, which becomes an empty string; the text is copied before its buffer is
    // freed.
    std::string s = sdlPath ? sdlPath : "";
    SDL_free(sdlPath);
    return s;
}

}  // namespace

std::string Folders::DefaultDataFolder() {
    std::string base = Take(SDL_GetBasePath());
    if (base.empty()) return "data";
    const std::string buildTree = base + "data";
#if defined(VROOM_INSTALLED_DATA_DIR)
    const std::string installed = base + VROOM_INSTALLED_DATA_DIR;
    std::error_code ec;
    // The build tree wins when both exist. Normalising then turns "/opt/bin/../share/vroom" into
    // "/opt/share/vroom" by text alone, without following links.
    if (!std::filesystem::is_directory(buildTree, ec) && std::filesystem::is_directory(installed, ec))
        return std::filesystem::path(installed).lexically_normal().string();
#endif
    return buildTree;
}

bool Folders::IsDataFolder(const std::string& dir) {
#if defined(__ANDROID__)
    // Matches exactly the fallback that DefaultDataFolder returns without a base path.
    if (dir == "data") return true;
#endif
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec);
}

std::string Folders::SystemFontFile(const std::string& file) {
#if defined(__ANDROID__)
    (void)file;
    return "";
#else
    std::string path = "/usr/share/fonts/truetype/dejavu/" + file;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : "";
#endif
}

std::string Folders::DefaultPrefsFile() {
    // No organisation: the folder is named after the game alone, as it always was on a desktop.
    std::string folder = Take(SDL_GetPrefPath("", "vroom"));
    if (folder.empty()) {
        Log::Warning(std::string("no folder for the preference file (") + SDL_GetError() +
                     "); using prefs.json in the working folder");
        return "prefs.json";
    }
    // The folder already ends in a separator.
    return folder + "prefs.json";
}

}  // namespace engine
