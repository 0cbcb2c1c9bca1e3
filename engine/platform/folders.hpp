// Where the system keeps this application's folders: the read-only data folder and the preference
// file. Used when the runner is not given --data or --prefs.
#pragma once

#include <string>

namespace engine {

class Folders {
  public:
    // "data" beside the executable (SDL's base path). Where the system names no base path (Android)
    // the relative "data", which SDL's file reading finds among the app's assets.
    static std::string DefaultDataFolder();
    // "prefs.json" in SDL's preference folder for this application, created when missing
    // (~/.local/share/vroom/ on Linux, or below XDG_DATA_HOME; the app's internal storage on
    // Android); "prefs.json" in the working folder, with a warning, when the system gives none.
    static std::string DefaultPrefsFile();
    // The system's copy of a font file the data folder also carries (a Debian desktop's DejaVu fonts),
    // for runs without an assembled data folder; "" where there is none (Android).
    static std::string SystemFontFile(const std::string& file);
};

}  // namespace engine
