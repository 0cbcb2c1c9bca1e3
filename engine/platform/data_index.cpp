/*
 * Answers folder queries from a sorted list of the data folder's files, held in one process-wide
 * record. The first query builds the list; a changed data path or a call to Forget makes the next
 * query build it again. One non-recursive mutex guards the record and stays locked during a build,
 * so nothing called from Make may call back into Under or Forget.
 */
#include "engine/platform/data_index.hpp"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <sstream>

#include "engine/platform/files.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Index {
    std::string folder;
    bool made = false;
    std::vector<std::string> paths;  // sorted
};

Index& Current() {
    static Index index;
    return index;
}

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

bool StaysInside(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\' || path.find('\0') != std::string::npos ||
        path.find('\\') != std::string::npos)
        return false;
    // Whole components are compared: "a/../b" is refused, "a..b/c" passes.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

std::vector<std::string> Make(const std::string& folder) {
    std::vector<std::string> paths;
    if (folder.empty()) return paths;
    if (std::optional<std::string> text = Files::ReadText(Files::DataFile(DataIndex::kFile), false)) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (StaysInside(line)) paths.push_back(line);
        }
    } else {
        std::error_code ec;
        const fs::path root(folder);
        // With the error_code a failed step ends the walk instead of throwing, and the paths found
        // so far are kept.
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // The relative path from the walk itself: no file system call per file.
            std::string full = it->path().generic_string();
            std::string base = root.generic_string();
            if (full.size() <= base.size()) continue;
            // For root "data", "data/a/b.png" leaves "/a/b.png"; the slash goes next.
            std::string rel = full.substr(base.size());
            while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
            if (StaysInside(rel)) paths.push_back(std::move(rel));
        }
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}  // namespace

std::vector<std::string> DataIndex::Under(const std::string& folder) {
    // The added "/" keeps "Sounds" from matching "SoundsOld/a.ogg".
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::lock_guard<std::mutex> lock(Lock());
    Index& index = Current();
    const std::string data = Files::dataPath();
    if (!index.made || index.folder != data) {
        index.paths = Make(data);
        index.folder = data;
        index.made = true;
    }
    // In sorted order the paths sharing a prefix are adjacent, so the loop stops at the first
    // mismatch; an empty prefix matches all.
    auto first = std::lower_bound(index.paths.begin(), index.paths.end(), prefix);
    std::vector<std::string> out;
    for (auto it = first; it != index.paths.end() && it->compare(0, prefix.size(), prefix) == 0; ++it)
        out.push_back(*it);
    return out;
}

void DataIndex::Forget() {
    std::lock_guard<std::mutex> lock(Lock());
    Current().made = false;
}

}  // namespace engine
