// The analytics record of opening a mini-game: which one, and the session count at that moment.
#pragma once

#include <string>

namespace game {

struct MiniGameClick {
    enum Type { PUZZLE = 0, MATCH2 = 1 };

    static constexpr const char* tagEventName = "MiniGameClick";

    Type type = PUZZLE;
    int session = 0;

    // Takes the session count from MyAnalytics.
    MiniGameClick(Type type);  // NOLINT: implicit so that callers can pass MiniGameClick::PUZZLE
    MiniGameClick(Type type, int session) : type(type), session(session) {}

    static std::string GetTagEventName() { return tagEventName; }
    static const char* TypeName(Type type) { return type == MATCH2 ? "MATCH2" : "PUZZLE"; }
};

}  // namespace game
