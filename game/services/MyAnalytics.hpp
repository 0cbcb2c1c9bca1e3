// Analytics counters kept with the player record, and an attribute table per event. Nothing is
// sent anywhere: the send operations deliver nothing, by design.
#pragma once

#include <map>
#include <string>

#include "game/services/MiniGameClick.hpp"

namespace game {

class MyAnalytics {
  public:
    static inline const char* kSessionKey = "ga_comulativesession";
    static inline const char* kMenuSessionKey = "ga_unlock_comulativeMenuSession";

    // The event being reported; shared by all events, entries overwritten, never cleared.
    static inline std::map<std::string, std::string> analitic_attributes;
    static inline int comulativesession = 0;
    static inline int comulativeMenuSession = 0;

    static void AddSessionCount() { ++comulativesession; }
    static void AddMenuSessionCount() { ++comulativeMenuSession; }
    // Writes both counters to the engine's preference store (plain integers).
    static void Serialize();
    // Reads both counters, 0 when missing.
    static void DeSerialize();

    // Fills "type" and "session" for a mini-game opening.
    static void FillMiniGameClick(const MiniGameClick& click);
    static void SendFilledAtribute(const std::string& tagEvent) { (void)tagEvent; }
    static void SendCustomAtribute(const std::string& tagEvent,
                                   const std::map<std::string, std::string>& custom_attributes) {
        (void)tagEvent;
        (void)custom_attributes;
    }

    static void ResetForTests() {
        analitic_attributes.clear();
        comulativesession = comulativeMenuSession = 0;
    }
};

}  // namespace game
