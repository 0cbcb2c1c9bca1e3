/*
 * Passes notification requests to a replaceable back-end after writing each to the event log, so a
 * request is on record even when the back-end fails. One shared state holds the back-end and the
 * list of registered channels.
 */
#include "engine/platform/notifications.hpp"

#include <algorithm>

#include "engine/core/event_log.hpp"

namespace engine {

namespace {

// Desktop: nothing to show notifications with, so calls succeed and are only recorded.
class RecordingBackend final : public NotificationBackend {
  public:
    bool RegisterChannel(const NotificationChannel&) override { return true; }
    bool CancelAllDisplayed() override { return true; }
    bool CancelAll() override { return true; }
    bool CancelAllScheduled() override { return true; }
};

struct State {
    // Never null: it starts as the recording back-end, and SetBackend puts one in place of a null
    // pointer, so callers use it unchecked.
    std::unique_ptr<NotificationBackend> backend = std::make_unique<RecordingBackend>();
    std::vector<NotificationChannel> channels;
};

State& S() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static State s;
    return s;
}

void Record(const char* action, const std::string& id) {
    EventLog::Get().Write("notify", Json{{"action", action}, {"id", id}});
}

}  // namespace

bool LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record("channel", channel.id);
    auto& list = S().channels;
    // The list is updated before the back-end answers, so a channel it rejects stays listed. A
    // known id is overwritten in place and keeps its position.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != list.end())
        *it = channel;
    else
        list.push_back(channel);
    return S().backend->RegisterChannel(channel);
}

// Cancelling acts on all of the application's notifications, so the events carry no id.
bool LocalNotifications::CancelAllDisplayed() {
    Record("cancel_displayed", "");
    return S().backend->CancelAllDisplayed();
}

bool LocalNotifications::CancelAll() {
    Record("cancel_all", "");
    return S().backend->CancelAll();
}

bool LocalNotifications::CancelAllScheduled() {
    Record("cancel_scheduled", "");
    return S().backend->CancelAllScheduled();
}

const std::vector<NotificationChannel>& LocalNotifications::channels() {
    return S().channels;
}

void LocalNotifications::SetBackend(std::unique_ptr<NotificationBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<RecordingBackend>();
}

// Empties the list and restores the recording back-end; no cancellation is sent and the event log
// is left alone.
void LocalNotifications::Reset() {
    S().channels.clear();
    SetBackend(nullptr);
}

}  // namespace engine
