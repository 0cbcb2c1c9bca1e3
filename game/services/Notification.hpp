// The game's front of the platform's local notifications: registers the game's channel once and
// clears every notification of the game on request. Platform failures never reach the caller.
#pragma once

#include "game/core/Singleton.hpp"

namespace game {

class Notification : public Singleton<Notification> {
    ENGINE_COMPONENT(Notification)
  public:
    static inline const char* kChannelId = "default_channel";
    static inline const char* kChannelName = "Default Channel";
    static inline const char* kChannelDescription = "Generic notifications";
    static constexpr int kChannelImportance = 4;  // high

    void AfterInitInstance() override;
    // Cancels the displayed, then all, then the scheduled notifications; each step is tried even
    // when an earlier one failed.
    void ClearNotification();
};

}  // namespace game
