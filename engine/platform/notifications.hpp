// The platform's local notification service: channels and cancellation. Every call is a "notify"
// event in the event log; the desktop back-end only records (a device back-end would hand on).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;  // 0 (none) to 4 (high)
};

// What a platform provides; false reports a failure of the service.
class NotificationBackend {
  public:
    virtual ~NotificationBackend() = default;
    virtual bool RegisterChannel(const NotificationChannel& channel) = 0;
    virtual bool CancelAllDisplayed() = 0;
    virtual bool CancelAll() = 0;
    virtual bool CancelAllScheduled() = 0;
};

class LocalNotifications {
  public:
    // Each returns false when the service failed (the event is logged either way).
    static bool RegisterChannel(const NotificationChannel& channel);
    static bool CancelAllDisplayed();
    static bool CancelAll();
    static bool CancelAllScheduled();

    // Channels registered in this process, in order (re-registering an id replaces it).
    static const std::vector<NotificationChannel>& channels();
    // Replaces the back-end (tests install failing ones); nullptr restores the recording one.
    static void SetBackend(std::unique_ptr<NotificationBackend> backend);
    static void Reset();
};

}  // namespace engine
