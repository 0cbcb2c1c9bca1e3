/*
 * Checks that channel registrations and cancellations are kept and logged. The channel list and
 * the event log are both static state, so the test resets one and clears the other before its
 * calls, then reads the lines in call order.
 */
#include "engine/platform/notifications.hpp"

#include <gtest/gtest.h>

#include "engine/core/event_log.hpp"

using namespace engine;

TEST(LocalNotifications, RecordsChannelsAndCancellations) {
    LocalNotifications::Reset();
    EventLog::Get().SetCapture(true);
    EventLog::Get().ClearCaptured();
    EXPECT_TRUE(LocalNotifications::RegisterChannel({"default_channel", "Default Channel", "Generic", 4}));
    // Registering a known id again replaces the channel's name instead of adding a second channel,
    // yet it is logged again.
    EXPECT_TRUE(LocalNotifications::RegisterChannel({"default_channel", "Renamed", "Generic", 4}));
    EXPECT_TRUE(LocalNotifications::CancelAllDisplayed());
    EXPECT_TRUE(LocalNotifications::CancelAll());
    EXPECT_TRUE(LocalNotifications::CancelAllScheduled());
    ASSERT_EQ(LocalNotifications::channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::channels()[0].name, "Renamed");
    const auto& lines = EventLog::Get().Lines();
    // Two registrations and three cancellations make five lines, so the cancellations start at
    // index 2.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find(R"("ev":"notify","action":"channel","id":"default_channel")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("action":"cancel_displayed")"), std::string::npos);
    EXPECT_NE(lines[3].find(R"("action":"cancel_all")"), std::string::npos);
    EXPECT_NE(lines[4].find(R"("action":"cancel_scheduled")"), std::string::npos);
    EventLog::Get().SetCapture(false);
}
