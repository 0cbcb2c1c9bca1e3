// The shipped build's programming-error checks, compiled here as that build compiles them: a failing place
// is logged once and the game goes on.
#define VROOM_SOFT_ASSERTS 1
#include "engine/core/error_policy.hpp"

#include <gtest/gtest.h>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

int Checked(int x) {
    VROOM_ASSERT(x >= 0);
    return x < 0 ? 0 : x;
}

TEST(SoftAssert, LogsEachFailingPlaceOnceAndGoesOn) {
    Log::SetQuiet(true);
    EventLog::Get().SetCapture(true);
    EventLog::Get().ClearCaptured();
    EXPECT_EQ(Checked(3), 3);
    EXPECT_TRUE(EventLog::Get().Lines().empty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Checked(-1), 0);
    ASSERT_EQ(EventLog::Get().Lines().size(), 1u);
    EXPECT_NE(
        EventLog::Get().Lines()[0].find("assertion failed: x >= 0 at tests/engine/core/soft_assert_test.cpp"),
        std::string::npos);
    EventLog::Get().SetCapture(false);
    EventLog::Get().ClearCaptured();
}

}  // namespace
}  // namespace engine
