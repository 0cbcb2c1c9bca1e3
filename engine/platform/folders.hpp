// Where the system keeps this application's folders: the read-only data folder and the preference
// file. Used when the runner is not given --data or --prefs.
#pragma once

#include <string>

namespace engine {

class Folders {
  public:
    // Found from the executable's own folder (SDL's base path), so a copy works wherever it lies:
    // "data" beside it (the build tree), else the installed data folder the build names relative to
    // the executable's folder ("../share/vroom"); the first of them when neither is there. Where the
    // system names no base path (Android) the relative "data", which SDL's file reading finds among the
    // app's assets.
    static std::string DefaultDataFolder();
    // Whether dir can be the data folder: an existing folder; on Android the relative "data" of the
    // assets, which no folder test sees, is taken as it is.
    static bool IsDataFolder(const std::string& dir);
    // "prefs.json" in SDL's preference folder for this application, created when missing
    // (~/.local/share/vroom/ on Linux, or below XDG_DATA_HOME; the app's internal storage on
    // Android); "prefs.json" in the working folder, with a warning, when the system gives none.
    static std::string DefaultPrefsFile();
    // The system's copy of a font file the data folder also carries (a Debian desktop's DejaVu fonts),
    // for runs without an assembled data folder; "" where there is none (Android).
    static std::string SystemFontFile(const std::string& file);
};

}  // namespace engine
