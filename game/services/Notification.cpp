/*
 * Wraps the platform's notification calls so that a refusal or an exception ends as one logged
 * warning and the caller carries on.
 */
#include "game/services/Notification.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/platform/notifications.hpp"

namespace game {

namespace {

// Runs fn, which returns true on success; a false result and a throw of any type are treated
// alike.
template <class Fn>
void Try(const char* what, Fn fn) {
    bool ok = false;
    try {
        ok = fn();
    } catch (const std::exception&) {
        ok = false;
    } catch (...) {
        ok = false;
    }
    if (!ok) engine::Log::Warning(std::string(what) + " failed; ignored");
}

}  // namespace

void Notification::AfterInitInstance() {
    Try("registering the channel", [] {
        return engine::LocalNotifications::RegisterChannel(
            {kChannelId, kChannelName, kChannelDescription, kChannelImportance});
    });
}

void Notification::ClearNotification() {
    Try("cancelling the displayed notifications",
        [] { return engine::LocalNotifications::CancelAllDisplayed(); });
    Try("cancelling all notifications", [] { return engine::LocalNotifications::CancelAll(); });
    // Runs even if the two calls above failed, because Try swallows their errors separately.
    Try("cancelling the scheduled notifications",
        [] { return engine::LocalNotifications::CancelAllScheduled(); });
}

}  // namespace game
