/*
 * Checks how Notification drives LocalNotifications: getting the instance registers one channel,
 * and ClearNotification then makes three cancel calls in a fixed order. One test reads the
 * captured event log; the other installs a backend that fails in two ways and reads its call list
 * as well. Both classes keep static state, so the fixture resets them before and after each test.
 */
#include "game/services/Notification.hpp"

#include <gtest/gtest.h>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/notifications.hpp"

using namespace game;

namespace {

class Broken final : public engine::NotificationBackend {
  public:
    std::vector<std::string> calls;
    bool RegisterChannel(const engine::NotificationChannel&) override {
        // The comma operator records the call and then yields false, so this failure is a return
        // value, while CancelAllDisplayed fails by throwing.
        return calls.push_back("channel"), false;
    }
    bool CancelAllDisplayed() override {
        calls.push_back("displayed");
        throw std::runtime_error("no service");
    }
    bool CancelAll() override { return calls.push_back("all"), false; }
    bool CancelAllScheduled() override { return calls.push_back("scheduled"), true; }
};

class NotificationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Notification::ResetStaticsForTests();
        engine::LocalNotifications::Reset();
        engine::Log::SetQuiet(true);
        engine::EventLog::Get().SetCapture(true);
        engine::EventLog::Get().ClearCaptured();
    }
    void TearDown() override {
        engine::EventLog::Get().SetCapture(false);
        engine::Log::SetQuiet(false);
        engine::LocalNotifications::Reset();
        Notification::ResetStaticsForTests();
    }
    engine::Engine engine;
};

}  // namespace

TEST_F(NotificationTest, RegistersTheGameChannelOnceAndClearsEverything) {
    Notification* n = Notification::Instance();
    ASSERT_TRUE(n);
    Notification::Instance();
    ASSERT_EQ(engine::LocalNotifications::channels().size(), 1u);
    const auto& c = engine::LocalNotifications::channels()[0];
    EXPECT_EQ(c.id, "default_channel");
    EXPECT_EQ(c.name, "Default Channel");
    EXPECT_EQ(c.description, "Generic notifications");
    EXPECT_EQ(c.importance, 4);

    // Drops anything logged while the instance was created, so that indices 0 to 2 are the cancel
    // steps.
    engine::EventLog::Get().ClearCaptured();
    n->ClearNotification();
    const auto& lines = engine::EventLog::Get().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("action":"cancel_displayed")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("action":"cancel_all")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("action":"cancel_scheduled")"), std::string::npos);
}

TEST_F(NotificationTest, PlatformFailuresAreCaughtAndEveryStepIsTried) {
    auto broken = std::make_unique<Broken>();
    // Ownership moves to LocalNotifications below, so this plain pointer is kept to read the call
    // list before TearDown.
    Broken* service = broken.get();
    engine::LocalNotifications::SetBackend(std::move(broken));
    Notification* n = Notification::Instance();
    ASSERT_TRUE(n);
    EXPECT_NO_THROW(n->ClearNotification());
    EXPECT_EQ(service->calls, (std::vector<std::string>{"channel", "displayed", "all", "scheduled"}));
    int warnings = 0;
    for (auto& l : engine::EventLog::Get().Lines())
        warnings += l.find(R"("level":"warning")") != std::string::npos;
    // Four calls, three failures: false from channel, an exception from displayed, false from all.
    EXPECT_EQ(warnings, 3);
}
