/*
 * Checks which addresses may be opened and what a headless run does when asked to open one. The
 * table test asks the check directly, while the second test goes through OpenURL with an engine
 * alive and reads the outcome from the captured event log. That log is shared, so it is cleared
 * before the calls and its capture is switched off afterwards.
 */
#include "engine/platform/browser.hpp"

#include <gtest/gtest.h>

#include "engine/core/event_log.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"

using namespace engine;

// The scheme matches in either case, the host may not be empty even when a port follows, and a
// percent sign needs two hex digits: %20 passes, %zz and %4 do not. The last row is 3020
// characters long and fails on length alone.
TEST(Browser, OnlyPlainHttpAddressesAreOpenable) {
    struct Case {
        std::string url;
        bool ok;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c&d=%20e#top", true},
        {"https://user@example.com:8080/p", true},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--flag", false},
        {"https://example.com/\t", false},
        {"https://example.com/a\"b", false},
        {"https://example.com/a`b`", false},
        {"https://example.com/%zz", false},
        {"https://example.com/%4", false},
        {"https://пример.рф", false},
        {" https://example.com", false},
        {"https://example.com/" + std::string(3000, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Browser::IsOpenableUrl(c.url), c.ok) << c.url;
}

TEST(Browser, HeadlessOpeningIsOnlyRecorded) {
    Engine e;  // headless by default
    Log::SetQuiet(true);
    EventLog::Get().SetCapture(true);
    EventLog::Get().ClearCaptured();
    EXPECT_TRUE(Browser::OpenURL("https://example.com/privacy"));
    // A refused address returns false but still leaves a line, a warning, so the two calls give
    // two lines in call order.
    EXPECT_FALSE(Browser::OpenURL("https://example.com/;rm -rf ~"));
    const auto& lines = EventLog::Get().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("ev":"app","action":"open_url","url":"https://example.com/privacy")"),
              std::string::npos);
    EXPECT_NE(lines[1].find(R"("level":"warning")"), std::string::npos);
    EventLog::Get().SetCapture(false);
    Log::SetQuiet(false);
}
