// What the benches share: where the build's data folder is, and a CPU clock.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace bench {

// The build's data folder sits beside the bench folder.
inline std::string DataDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("data") : (exe.parent_path().parent_path() / "data").string();
}

inline double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace bench
