/*
 * Stores two session counters in the preferences and reads them back, and turns a mini-game click
 * into text entries of the shared attribute table.
 */
#include "game/services/MyAnalytics.hpp"

#include "engine/platform/prefs.hpp"

namespace game {

// Copies the counter at construction, so a later AddSessionCount does not change this click.
MiniGameClick::MiniGameClick(Type type) : type(type), session(MyAnalytics::comulativesession) {}

void MyAnalytics::Serialize() {
    engine::Prefs::SetInt(kSessionKey, comulativesession);
    engine::Prefs::SetInt(kMenuSessionKey, comulativeMenuSession);
}

void MyAnalytics::DeSerialize() {
    comulativesession = engine::Prefs::GetInt(kSessionKey, 0);
    comulativeMenuSession = engine::Prefs::GetInt(kMenuSessionKey, 0);
}

void MyAnalytics::FillMiniGameClick(const MiniGameClick& click) {
    analitic_attributes["type"] = MiniGameClick::TypeName(click.type);
    analitic_attributes["session"] = std::to_string(click.session);
}

}  // namespace game
