// Scratch folders for one test's files, below the system's temporary folder. A folder is removed when
// what made it passes (the test, or its suite for a folder made outside any test); when that fails
// the folder is kept and its path printed, to look at what the run wrote.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh, empty folder named after the test's own name and the process.
std::filesystem::path ScratchDir(const std::string& name);
// Puts a folder the test made itself in the same care: removed on success, kept and named on failure.
void TidyAfterTest(const std::filesystem::path& dir);

}  // namespace testing_support
