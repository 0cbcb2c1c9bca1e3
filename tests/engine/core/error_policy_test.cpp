/*
 * Checks how failures are reported: a failed check logs its condition and place and returns a
 * fallback, a result carries either a value or a reason, and a source path is cut down to the
 * subsystem named in the log. The fixture captures the shared event log, and the tests read back
 * the lines written there.
 */
#include "engine/core/error_policy.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

class ErrorPolicyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetQuiet(true);
        EventLog::Get().SetCapture(true);
        // The log is shared by the whole process, so lines left by earlier tests are dropped
        // before each test.
        EventLog::Get().ClearCaptured();
    }
    void TearDown() override {
        EventLog::Get().SetCapture(false);
        EventLog::Get().ClearCaptured();
    }
    // Needs at least one captured line, because back() on an empty list is undefined.
    nlohmann::json LastLine() const { return nlohmann::json::parse(EventLog::Get().Lines().back()); }
};

int Halve(int x) {
    // The condition describes the failure, not the requirement: an odd x is logged and -1 is
    // returned at once.
    VROOM_FAIL_IF_V(x % 2 != 0, -1);
    return x / 2;
}

Result<int> ParseDigit(char c) {
    if (c < '0' || c > '9') return Fail(std::string("not a digit: ") + c);
    return c - '0';
}

TEST_F(ErrorPolicyTest, AFailedCheckLogsItsConditionAndPlaceAndReturnsTheSafeValue) {
    EXPECT_EQ(Halve(8), 4);
    EXPECT_TRUE(EventLog::Get().Lines().empty());
    EXPECT_EQ(Halve(7), -1);
    nlohmann::json line = LastLine();
    EXPECT_EQ(line["level"], "error");
    EXPECT_EQ(line["sys"], "core");
    const std::string msg = line["msg"];
    // Searching from position 0 makes this a prefix test, so the line number that follows may
    // change freely.
    EXPECT_EQ(msg.rfind("check failed: x % 2 != 0 at tests/engine/core/error_policy_test.cpp:", 0), 0u)
        << msg;
}

TEST_F(ErrorPolicyTest, AResultHoldsAValueOrTheReason) {
    Result<int> good = ParseDigit('7');
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, 7);
    Result<int> bad = ParseDigit('x');
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "not a digit: x");
    EXPECT_EQ(bad.value_or(0), 0);
    Result<void> done = Result<void>::Ok();
    EXPECT_TRUE(done);
    Result<void> refused = Fail("full");
    EXPECT_EQ(refused.error(), "full");
}

TEST(LogSubsystem, IsTheFolderBelowTheLayer) {
    struct Case {
        const char* file;
        const char* sys;
        const char* path;
    };
    // A folder called game higher up in the path does not count as the layer when content follows
    // later. A file directly in its layer has no subsystem, and a path without a layer stays
    // whole.
    const Case cases[] = {
        {"/work/main/engine/rig/rig_data.cpp", "rig", "engine/rig/rig_data.cpp"},
        {"../game/flow/GameController.cpp", "flow", "game/flow/GameController.cpp"},
        {"/home/game/src/content/art/CardArt.cpp", "art", "content/art/CardArt.cpp"},
        {"engine/render/detail/renderer.cpp", "render", "engine/render/detail/renderer.cpp"},
        {"app/main.cpp", "", "app/main.cpp"},
        {"/somewhere/else.cpp", "", "/somewhere/else.cpp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Subsystem(c.file), c.sys) << c.file;
        EXPECT_EQ(SourcePath(c.file), c.path) << c.file;
    }
}

}  // namespace
}  // namespace engine
