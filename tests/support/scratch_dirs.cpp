#include "tests/support/scratch_dirs.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace testing_support {

namespace {

// The folders waiting for the end of the current test, of its suite and of the whole program.
struct Pending {
    std::vector<std::filesystem::path> test, suite, program;
};

Pending& Folders() {
    static Pending pending;
    return pending;
}

void Settle(std::vector<std::filesystem::path>& dirs, bool failed) {
    for (const auto& dir : dirs) {
        std::error_code ec;
        if (failed) {
            std::printf("scratch folder kept: %s\n", dir.string().c_str());
        } else {
            std::filesystem::remove_all(dir, ec);
        }
    }
    dirs.clear();
}

class ScratchCleaner : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        Settle(Folders().test, test.result()->Failed());
    }
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override {
        Settle(Folders().suite, suite.Failed());
    }
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
        Settle(Folders().program, unit.Failed());
    }
};

// gtest's main runs the listeners it was given before it starts: this one joins at load time.
const bool kCleanerListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScratchCleaner);
    return true;
}();

}  // namespace

void TidyAfterTest(const std::filesystem::path& dir) {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    Pending& pending = Folders();
    if (unit.current_test_info())
        pending.test.push_back(dir);
    else if (unit.current_test_suite())
        pending.suite.push_back(dir);
    else
        pending.program.push_back(dir);
}

std::filesystem::path ScratchDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("vroom-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    TidyAfterTest(dir);
    return dir;
}

}  // namespace testing_support
