// The data folder's index: the path of every file below it, made once per engine and data folder and asked
// without touching the disk. It is the folder's "index.txt" (one path a line, "/"-separated, written by the
// build; on Android the only way to list assets), else one walk of the folder. Paths that would leave the
// folder are left out.
#pragma once

#include <string>
#include <vector>

namespace engine {

class DataIndex {
  public:
    static constexpr const char* kFile = "index.txt";

    // The files below folder ("Sounds/Taxi/Action_Jump/"; the trailing "/" optional, "" for all), as paths
    // from the data folder, with their extensions, in order.
    static std::vector<std::string> Under(const std::string& folder);
    // Makes the index again on the next ask (a new engine; tools and tests that write into the data folder).
    static void Forget();
};

}  // namespace engine
